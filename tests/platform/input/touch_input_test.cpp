/*
 * Taps overlapping objects and notes which listeners hear it. A listener made by listen adds its
 * letter, so the string that tap returns shows the order in which a touch travelled: from the top
 * object to its parent, then to what lies below, until a listener returns true.
 */
#include <gtest/gtest.h>

#include "platform/display/image_button.h"
#include "support/test_platform.h"

namespace platform {
namespace {

constexpr Box square{100, 100, 40, 40};
constexpr Point inside{120, 120}, outside{300, 300};

class Touches : public testing::Test {
protected:
    void listen(const Ref<DisplayObject>& object, char name, bool consumes) {
        object->onTouch([=, this](const TouchEvent& event) {
            // Letters are added at the release alone, so a tap gives one letter per listener, not
            // one per phase.
            if (event.isUp()) heard += name;
            return consumes;
        });
    }
    std::string tap(Point at) {
        run.tap(at);
        return std::exchange(heard, "");
    }

    nightfolio::TestPlatform run;
    std::string heard;
};

TEST_F(Touches, GoDownTheStackUntilOneIsConsumed) {
    listen(run.stage.add<Rect>(square), 'a', true);
    listen(run.stage.add<Rect>(square), 'b', true);
    const auto group = run.stage.add<DisplayGroup>(square.topLeft());
    listen(group, 'g', false);
    const auto child = group->add<Rect>(Box{0, 0, 40, 40});
    listen(child, 'c', false);
    run.stage.add<Rect>(square);
    EXPECT_EQ(tap(inside), "cgb");
    EXPECT_EQ(tap(outside), "");

    child->alpha = 0;
    // The group has no area of its own: with its child out of reach it hears nothing.
    EXPECT_EQ(tap(inside), "b");
    child->hitTestable = true;
    EXPECT_EQ(tap(inside), "cgb");
    group->isVisible = false;
    EXPECT_EQ(tap(inside), "b");
}

TEST_F(Touches, AListenerMayRemoveItselfAndWhatLiesBelow) {
    const auto group = run.stage.add<DisplayGroup>();
    listen(group->add<Rect>(square), 'a', true);
    const auto top = group->add<Rect>(square);
    // The listener reads its own long string after removing the group it belongs to, so it must
    // stay alive until it returns. It consumes nothing, yet "a" is silent, being gone too.
    top->onTouch([&, message = std::string(100, 'x')](const TouchEvent&) {
        group.remove();
        heard += message.back();
        return false;
    });
    EXPECT_EQ(tap(inside), "x");

    EXPECT_FALSE(top);
    // Calls through a Ref whose object is gone do nothing or return an empty result.
    top->toFront();
    EXPECT_FALSE(top->tweenTo({.x = 0}));
    EXPECT_FALSE(group->add<Rect>(square));
}

TEST_F(Touches, AButtonKeepsItsTouchAndActsOnlyWhenReleasedOnIt) {
    listen(run.stage.add<Rect>(Box{0, 0, 570, 360}), 'a', true);
    run.stage.add<ImageButton>(
        square, ButtonOptions{.image = "assets/images/hud/back_icon.png", .releaseAction = [&] { heard += 'r'; }});
    // Neither drag may act: the first leaves the button, the second began outside it. The
    // background logs releases, so it heard neither.
    for (const auto& [from, to] : {std::pair{inside, outside}, {outside, inside}}) {
        run.touch(TouchPhase::touchDown, from);
        run.touch(TouchPhase::touchMove, to);
        run.touch(TouchPhase::touchUp, to);
    }
    EXPECT_EQ(heard, "");
    EXPECT_EQ(tap(inside), "r");
}

}
}
