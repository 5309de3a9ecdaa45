#pragma once

#include "platform/display/display_group.h"
#include "platform/display/image_button.h"
#include "platform/display/sprite.h"
#include "platform/scenes/scene_options.h"

/// The platform's everyday names, which game code uses without their namespace.
namespace nightfolio {

using platform::Action;
using platform::black;
using platform::BlendMode;
using platform::Box;
using platform::ButtonOptions;
using platform::ClipContainer;
using platform::Color;
using platform::DisplayGroup;
using platform::DisplayObject;
using platform::Easing;
using platform::Effect;
using platform::FrameSequence;
using platform::FrameTick;
using platform::ImageButton;
using platform::Picture;
using platform::Point;
using platform::Polyline;
using platform::Rect;
using platform::Ref;
using platform::require;
using platform::RoundedRect;
using platform::SceneOptions;
using platform::Sprite;
using platform::SpriteSheet;
using platform::systemBoldFont;
using platform::TextAlign;
using platform::TextLabel;
using platform::TextStyle;
using platform::Timeline;
using platform::Timer;
using platform::TouchEvent;
using platform::TouchListener;
using platform::Tween;
using platform::white;

}
