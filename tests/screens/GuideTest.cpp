// The tutorial's hole mask: where the hole goes and how fast, which clicks it lets through, and that it draws
// on the software renderer.
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/CircleGuide.h"
#include "screens/GuideController.h"
#include "screens/RectGuide.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class Guide : public test::EngineTest {
protected:
    // Under the mask lies a button as large as the screen. Target A is 100 by 60 at (-200, 300) from the
    // middle of the canvas, B 40 by 40 at (200, -300).
    Guide() {
        engine::ComponentRegistry::Get().Add<CircleGuide, RectGuide, GuideController>();
        canvas = &BuildOnCanvas(R"(
            <Object name="Under" anchor="stretch"><Image flat="#00FF00" solid="true"/><Button/></Object>
            <Object name="Mask" anchor="stretch">
              <Image color="#000000" solid="true"/>
              <CircleGuide/><RectGuide/>
              <GuideController rectMat="hole-rect" circleMat="hole-circle"/>
              <Object name="A" at="-200 300" size="100 60"/>
              <Object name="B" at="200 -300" size="40 40"/>
            </Object>)");
        Object& mask = *canvas->Child("Mask");
        controller = &mask.Require<GuideController>();
        image = &mask.Require<Image>();
        a = mask.Child("A");
        b = mask.Child("B");
        canvas->Child("Under")->Require<Button>().onClick.AddListener(*canvas, [this] { ++clicks; });
        Step();
    }

    Vec2 Center() const { return Vec2(controller->Center()); }
    float Slider(std::string_view name) const { return image->material->GetFloat(name); }
    // A point of the screen, from the middle of the canvas.
    static Vec2 OnScreen(Vec2 local) { return local + Vec2(540, 960); }

    Object* canvas = nullptr;
    GuideController* controller = nullptr;
    Image* image = nullptr;
    Object* a = nullptr;
    Object* b = nullptr;
    int clicks = 0;
};

TEST_F(Guide, SlowMoveTakesItsTimeAndANewGuideStartsFromWhereTheHoleIs) {
    controller->Guide(*canvas, a, GuideType::Rect, TranslateType::Direct, 0);
    EXPECT_EQ(Center(), Vec2(-200, 300));
    EXPECT_FLOAT_EQ(Slider("_SliderX"), 50);
    EXPECT_FLOAT_EQ(Slider("_SliderY"), 30);

    controller->Guide(*canvas, b, GuideType::Rect, TranslateType::Slow, 2);
    Wait(1);
    EXPECT_NEAR(Center().x, 0, 4);
    EXPECT_NEAR(Center().y, 0, 6);
    const Vec2 turnedAt = Center();
    controller->Guide(*canvas, a, GuideType::Rect, TranslateType::Slow, 2);
    Wait(1);
    EXPECT_NEAR(Center().x, (turnedAt.x - 200) / 2, 4);
    Wait(1.1);
    EXPECT_EQ(Center(), Vec2(-200, 300));
    Wait(1);
    EXPECT_EQ(Center(), Vec2(-200, 300));
}

TEST_F(Guide, CircleShrinksOntoTheTargetAndTimesOfNothingFinishAtOnce) {
    const float radius = std::sqrt(50.0f * 50 + 30 * 30);
    controller->Guide(*canvas, a, GuideType::Circle, 2, 1, TranslateType::Direct, 0);
    EXPECT_FLOAT_EQ(Slider("_Slider"), 2 * radius);
    Wait(0.5);
    EXPECT_GT(Slider("_Slider"), radius);
    EXPECT_LT(Slider("_Slider"), 2 * radius);
    Wait(0.6);
    EXPECT_FLOAT_EQ(Slider("_Slider"), radius);

    // Both the shrink and the move of no time are over before the next frame, and stay so.
    controller->Guide(*canvas, b, GuideType::Circle, 3, 0, TranslateType::Slow, 0);
    EXPECT_EQ(Center(), Vec2(200, -300));
    EXPECT_FLOAT_EQ(Slider("_Slider"), std::sqrt(800.0f));
    Step(3);
    EXPECT_EQ(Center(), Vec2(200, -300));
    EXPECT_FLOAT_EQ(Slider("_Slider"), std::sqrt(800.0f));
    controller->Guide(*canvas, a, GuideType::Rect, 2, 0, TranslateType::Slow, 0);
    Step();
    EXPECT_EQ(Center(), Vec2(-200, 300));
    EXPECT_FLOAT_EQ(Slider("_SliderX"), 50);
}

TEST_F(Guide, OnlyClicksInsideTheTargetPassTheMask) {
    controller->Guide(*canvas, a, GuideType::Rect, TranslateType::Direct, 0);
    Tap(OnScreen({-200, 300}));
    Tap(OnScreen({-160, 320}));
    EXPECT_EQ(clicks, 2);
    Tap(OnScreen({-140, 300}));
    Tap(OnScreen({200, -300}));
    EXPECT_EQ(clicks, 2);

    // Without a target the hole is as large as the screen and more, and every click passes.
    controller->Guide(*canvas, nullptr, GuideType::Rect, TranslateType::Direct, 0);
    EXPECT_FLOAT_EQ(Slider("_SliderX"), 2000);
    Tap(OnScreen({200, -300}));
    EXPECT_EQ(clicks, 3);
}

TEST_F(Guide, HoleShowsWhatLiesUnderOnTheSoftwareRenderer) {
    constexpr std::uint32_t GREEN = 0xFF00FF00;
    constexpr std::uint32_t BLACK = 0xFF000000;
    engine::Offscreen screen(270, 480);
    const auto at = [&](Vec2 local) {
        screen.Draw();
        const Vec2 pixel = OnScreen(local) / 4.0f;
        return screen.Picture().At(static_cast<int>(pixel.x), 480 - 1 - static_cast<int>(pixel.y));
    };
    controller->Guide(*canvas, a, GuideType::Circle, TranslateType::Direct, 0);
    EXPECT_EQ(at({-200, 300}), GREEN);
    EXPECT_EQ(at({-200, 300 + 52}), GREEN);  // within the radius of 58, beyond the target
    EXPECT_EQ(at({-200 + 48, 300 + 48}), BLACK);
    EXPECT_EQ(at({200, -300}), BLACK);

    controller->Guide(*canvas, a, GuideType::Rect, TranslateType::Direct, 0);
    EXPECT_EQ(at({-200 + 44, 300 + 24}), GREEN);
    EXPECT_EQ(at({-200, 300 + 52}), BLACK);
}

TEST_F(Guide, MaskWithoutItsMaterialsSaysSoWhenItWakes) {
    BuildOnCanvas(R"(<Object anchor="stretch"><Image/><GuideController rectMat="hole-rect"/></Object>)");
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(log.Count("材质未赋值!"), 1);
    BuildOnCanvas(
        R"(<Object anchor="stretch"><GuideController rectMat="hole-rect" circleMat="hole-circle"/></Object>)");
    EXPECT_EQ(TakeFailures(), 1);
    EXPECT_EQ(log.Count("mask 初始化失败!"), 1);
}

}  // namespace
}  // namespace game
