#pragma once

#include "game/location/location_scene.h"

namespace nightfolio {

/// A close look at one spot of Dr. Vore's office. Its remark is read once, and only the reading counts it as seen.
class ZorizCloseup : public LocationScene {
public:
    using LocationScene::LocationScene;

protected:
    static constexpr const char* folder = "assets/images/game/hospital/zoriz/office/";

    virtual std::string background() const = 0;
    virtual std::string seenEvent() const = 0;
    virtual std::vector<std::string> remarks() const = 0;
    /// Whatever else the spot shows.
    virtual void addDetails() {}

private:
    void onCreate() final {
        addBackground(folder + background());
        addDetails();
        addBackButton("game.hospital.zoriz_office");
    }

    void onEnter() final {
        std::vector<CaptionOptions> chain;
        for (auto& remark : remarks()) chain.push_back({.text = std::move(remark)});
        runStory({chainStep(seenEvent(), std::move(chain))});
    }
};

}
