/*
 * Checks the extension helpers in two groups. The first tests call free functions on dictionaries,
 * strings, vectors and curves and need no engine. Those built on ExtensionObjectsTest start from a
 * parent and a child in a scene and check transforms, canvas sizes, walks over descendants and
 * animator fades. Many helpers return what they changed, so the calls nest and the innermost runs
 * first.
 */
#include <map>

#include "core/ExtensionDictionaries.h"
#include "core/ExtensionObjects.h"
#include "core/ExtensionVectors.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/render/Canvas.h"
#include "support/EngineTest.h"

namespace game::VrCodeBase::Extension {
namespace {

using testing::ElementsAre;

// Compares by distance, with room for the rounding of float rotations. The expected vector is
// captured by copy, since the matcher is used after Near has returned.
auto Near(Vec3 expected) {
    return testing::Truly([=](Vec3 actual) { return glm::distance(actual, expected) < 1e-4f; });
}

TEST(ExtensionTest, ParametersKeepTheirOrderAndAreNotEscaped) {
    StringDictionary dic;
    EXPECT_EQ(ToRequestParam(dic), "");
    // Both calls change dic itself, and insertion order is kept: b stays ahead of a.
    TryAddOrReplace(TryAddOrReplace(dic, "b", "1"), "a", "x y");
    StringDictionary copy = Clone(dic);
    // Replacing b keeps its first place, and TryAdd leaves an existing a alone, so "lost" never
    // gets in. Since copy is a clone, dic still prints b=1 afterwards.
    TryAdd(TryAdd(TryAddOrReplace(copy, "b", "2"), "a", "lost"), "c", "2");
    EXPECT_EQ(ToRequestParam(dic), "b=1&a=x y");
    EXPECT_EQ(ToRequestParam(copy), "b=2&a=x y&c=2");
    EXPECT_THAT(GetKeyFromValue(copy, "2"), ElementsAre("b", "c"));
    EXPECT_EQ(TryGetValue(copy, "a"), "x y");
    // A missing key gives the zero value of the mapped type.
    EXPECT_EQ(TryGetValue(std::map<int, int>{{1, 5}}, 2), 0);
}

TEST(ExtensionTest, KeysSortByUtf16CodeUnits) {
    // U+20000 is stored in UTF-16 as a pair starting with D840, which sorts before U+FF01,
    // although its code point is higher; comparing UTF-8 bytes would swap the two. The keys share
    // one value so that GetKeyFromValue returns them all in dictionary order.
    const StringDictionary dic{{"！", ""}, {"b", ""},  {"𠀀", ""}, {"ab", ""},
                               {"a", ""},  {"闲", ""}, {"B", ""}};
    EXPECT_THAT(GetKeyFromValue(SortAsc(dic), ""), ElementsAre("B", "a", "ab", "b", "闲", "𠀀", "！"));
    EXPECT_THAT(GetKeyFromValue(SortDesc(dic), ""), ElementsAre("！", "𠀀", "闲", "b", "ab", "a", "B"));
}

TEST(ExtensionTest, RequestTextIsReadSortedOrRefusedWhole) {
    // Text after a second equals sign is dropped, so b=2=3 gives 2, and a key may have an empty
    // value.
    EXPECT_EQ(ToRequestParam(RequestUrlToDic("c=&b=2=3&a=1")), "a=1&b=2&c=");
    // Refused are empty text, an empty piece in the middle or at the end, a key without an equals
    // sign and a repeated key.
    for (const char* text : {"", "a=1&&b=2", "a=1&", "a=1&b", "a=1&a=2"}) {
        EXPECT_THROW(RequestUrlToDic(text), std::invalid_argument) << text;
    }
}

TEST(ExtensionTest, SaveStringsListEveryComponent) {
    // SetX makes x 0.1, AddZ takes z from 1 to 0, and ToColor supplies the alpha of 1.
    EXPECT_EQ(ToSaveString(ToColor(AddZ(SetX({9, 0.25f, 1}, 0.1f), -1))), "0.1|0.25|0|1");
    EXPECT_EQ(ToSaveString(std::vector<std::string>{"a", "", "b"}), "a||b");
}

TEST(ExtensionTest, TurnsAndTheirAnglesAgree) {
    // A positive angle turns +x towards +z here and leaves y alone.
    EXPECT_THAT(Vector3RotateInXZ({1, 5, 0}, 90), Near({0, 5, 1}));
    // This one turns the other way: the offset (2, 0) from the pivot becomes (0, -2). The pivot's
    // height plays no part.
    EXPECT_THAT(PostionRotateInXZ({3, 5, 1}, {1, 9, 1}, 90), Near({1, 5, -1}));
    // 270 must come back as 270 and not as 90, so the angle covers the full circle.
    for (const float angle : {0.0f, 30.0f, 180.0f, 270.0f}) {
        EXPECT_NEAR(GetRotationAngle({1, 0, 0}, Vector3RotateInXZ2({1, 0, 0}, angle)), angle, 0.01f);
    }
    // The product of these two vectors is just above 1, where acos gives NaN; the result has to be
    // 0.
    EXPECT_EQ(GetRotationAngle({1.0000001f, 0, 0}, {1, 0, 0}), 0);
}

TEST(ExtensionTest, ACurveLeavesOutItsStart) {
    // Two steps give the points at t = 0.5 and t = 1. At 0.5 the weights are 0.25, 0.5 and 0.25,
    // which makes (2, 2, 1).
    EXPECT_THAT(GetQuadraticBezierCurve({0, 0, 4}, {2, 4, 0}, {4, 0, 0}, 2),
                ElementsAre(Vec3(2, 2, 1), Vec3(4, 0, 0)));
}

class ExtensionObjectsTest : public test::EngineTest {
protected:
    // Declared before child, whose creation needs its address.
    Object& parent = Object::Create("Parent");
    Object& child = Object::Create("Child", &parent);
};

TEST_F(ExtensionObjectsTest, TellsTheWorldFromTheParentsSpace) {
    // A local x of 3 is doubled by the parent's scale and turned onto y, hence (10, 6, 0). A world
    // y of 8 is then a local x of 4, and a world angle of 100 is a local 10.
    SetEulerAnglesZ(SetScaleX(SetPositionX(parent, 10), 2), 90);
    SetLocalPositionX(child, 3);
    EXPECT_THAT(child.transform.Position(), Near({10, 6, 0}));
    SetPositionY(child, 8);
    EXPECT_THAT(child.transform.LocalPosition(), Near({4, 0, 0}));
    SetEulerAnglesZ(child, 100);
    EXPECT_THAT(child.transform.localEulerAngles, Near({0, 0, 10}));

    // With false the child is reset in world space, so it leaves the parent's position of 10
    // behind.
    ResetTransform(child, false);
    EXPECT_THAT(child.transform.Position(), Near(Vec3(0)));
    EXPECT_THAT(child.transform.EulerAngles(), Near(Vec3(0)));

    // The reset here is local, so the object takes on the parent's place, turn and scale.
    Object& adopted = SetParentAndReset(Object::Create("Stray"), &parent);
    EXPECT_THAT(adopted.transform.Position(), Near({10, 0, 0}));
    EXPECT_THAT(adopted.transform.EulerAngles(), Near({0, 0, 90}));
    EXPECT_THAT(adopted.transform.WorldScale(), Near({2, 1, 1}));
}

TEST_F(ExtensionObjectsTest, ScalesScreenPointsToTheCanvas) {
    Object& canvas = BuildOnCanvas("");
    // Just the width changes, and the whole new size is returned.
    EXPECT_EQ(SetSizeDeltaX(canvas, 540), Vec2(540, 1920));
    // On the narrowed canvas x is halved, from 100 to 50, while y and z pass unchanged.
    EXPECT_THAT(ConvertToUIPso(Vec3(100, 100, 7), canvas.Require<engine::Canvas>()), Near({50, 100, 7}));
}

TEST_F(ExtensionObjectsTest, ReachesEveryDescendant) {
    // Two levels below parent, so a helper that stops at direct children fails here.
    Object& leaf = Object::Create("Leaf", &child);
    const auto& effect = GetOrAdd<engine::Particles>(leaf);
    // Given a component, GetOrAdd searches the object it sits on and finds the same one again.
    EXPECT_EQ(&GetOrAdd<engine::Particles>(effect), &effect);
    RecursionPlay(parent);
    RecursionPause(parent);
    EXPECT_FALSE(effect.IsPlaying());
    RecursionPlay(parent);
    EXPECT_TRUE(effect.IsPlaying());
    RecursionStop(parent);
    EXPECT_FALSE(effect.IsPlaying());

    // The child is switched off first, so the layer and the scale must also get through inactive
    // objects.
    SetActiveOptimize(child, false);
    SetLayer(parent, 4);
    // The inner call sets all three levels to 2, then the outer one sets just the parent to 3,
    // giving 12 for the leaf.
    RecursionSetScale(RecursionSetScale(parent, Vec3(2), true), Vec3(3), false);
    EXPECT_FALSE(leaf.IsShown());
    EXPECT_EQ(leaf.layer, 4);
    EXPECT_EQ(leaf.transform.WorldScale(), Vec3(3 * 2 * 2));
}

TEST_F(ExtensionObjectsTest, ACrossFadeIsNotRestartedByAskingAgain) {
    auto& animator = parent.AddComponent<engine::Animator>();
    animator.clips["idle"].resize(10);  // a second long
    animator.clips["run"].resize(10);
    animator.Play("idle", true);
    Wait(1);
    // Asking for the clip that already plays starts no fade, so progress reads 1.
    CustomCrossFade(animator, "idle", 0.5f);
    EXPECT_EQ(GetCrossFadeProgress(animator), 1);

    CustomCrossFade(animator, "run", 0.5f);
    Wait(0.3);
    // A restart would put the progress back to 0 here and leave the fade unfinished after the next
    // 0.3 seconds. The value is 0.3, not the 0.6 that a share of the fade time would give.
    CustomCrossFade(animator, "run", 0.5f);
    EXPECT_NEAR(GetCrossFadeProgress(animator), 0.3f, 0.001f);
    Wait(0.3);
    EXPECT_EQ(GetCrossFadeProgress(animator), 1);
    EXPECT_EQ(animator.Current(), "run");
}

}  // namespace
}  // namespace game::VrCodeBase::Extension
