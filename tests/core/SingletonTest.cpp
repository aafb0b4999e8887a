/*
 * Three kinds of singleton are asked for their instance before, during and after the moment it can
 * exist. Those that are components may be found in a scene or made on a new object, and need the
 * engine; the plain ones are simply constructed.
 */
#include "core/BaseSingleton.h"
#include "core/SceneSingleton.h"
#include "core/Singleton.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using SingletonTest = test::EngineTest;

class Keeper : public BaseSingleton<Keeper> {};

class EarlyCaller : public Component {
public:
    // Caller stands before First in the scene, so this runs before any Keeper there has woken.
    void Awake() override { found = &Keeper::Instance(); }
    Ref<Keeper> found;
};

class Watchman : public SceneSingleton<Watchman> {
public:
    void Init() override { ++inits; }
    int inits = 0;
};

class Fragile : public Singleton<Fragile> {
public:
    Fragile() {
        if (!ready) throw std::runtime_error("not yet");
    }
    static inline bool ready = false;
};

TEST_F(SingletonTest, TheFirstManagerWinsEvenWhenAskedForBeforeItWoke) {
    engine::ComponentRegistry::Get().Add<Keeper, EarlyCaller>();
    folder.Write("Scenes/Keep.xml", R"(<Scene><Object name="Caller"><EarlyCaller/></Object>
        <Object name="First"><Keeper/></Object><Object name="Second"><Keeper/></Object></Scene>)");
    Ref<Keeper> first;
    // first is set in the first round only, so the second load must leave that Keeper in charge
    // and drop both new ones.
    for (int load = 0; load < 2; ++load) {
        engine::Scenes::Get().Load("Keep");
        Step();
        if (load == 0) first = &Object::Find("First")->Require<Keeper>();
        EXPECT_EQ(Object::Find("Caller")->Require<EarlyCaller>().found.Get(), &*first);
        EXPECT_EQ(engine::Stage::Get().Root().GetComponentsInChildren<Keeper>().size(), 1);
        EXPECT_EQ(Object::Find("Second"), nullptr);
    }
}

TEST_F(SingletonTest, AMissingManagerIsMadeOnAnObjectOfItsName) {
    // Destroying the current instance forces the next call to make a new one.
    Keeper::Instance().GetObject().Destroy();
    const Object& host = Keeper::Instance().GetObject();
    EXPECT_EQ(&host, Object::Find("Keeper"));
    EXPECT_TRUE(host.persistent);

    const Object& post = Object::Create("Watchman");
    // An object that already bears the name is taken over instead of a second one being made, and
    // Init runs once for both calls.
    EXPECT_EQ(&Watchman::Instance()->GetObject(), &post);
    EXPECT_EQ(Watchman::Instance()->inits, 1);
    EXPECT_TRUE(post.persistent);
}

TEST(SingletonWithoutEngine, OnlyThePlainOnesCanBeMade) {
    EXPECT_EQ(Watchman::Instance(), nullptr);
    // Once made, the instance lasts as long as the process, so a repeated run of this test can't
    // see the throw again.
    if (!Fragile::ready) {
        EXPECT_THROW(Fragile::Instance(), std::runtime_error);
    }
    Fragile::ready = true;
    // A constructor that threw must leave nothing behind, so that this call can try again.
    EXPECT_NO_THROW(Fragile::Instance());
    EXPECT_EQ(&Singleton_Interlocked::Instance(), &Singleton_Interlocked::Instance());
}

}  // namespace
}  // namespace game
