#pragma once

#include "game/checkpoints/checkpoint_table.h"
#include "game/state/game_state.h"

/// The words that the checkpoint table is written in.
namespace nightfolio::settings {

using Names = std::vector<std::string>;

Setting all(std::vector<Setting> settings);
Setting chapter(Chapter chapter);
Setting heading(Chapter chapter);
Setting scene(const std::string& name);
Setting events(const Names& names);
Setting puzzles(const Names& ids);
Setting items(const Names& names);
/// Picked up and used, as the story leaves them: recorded as both and carried no longer.
Setting usedUp(const Names& names);
Setting places(const Names& keys);
Setting asleep(bool isAsleep);
Setting phone(bool isCarried);
Setting currentPlace(const std::string& key);
/// No taxi, with the detective's reason.
Setting stopTravel(const std::string& message);
Setting followingRay();
Setting waitingInRayOffice();
/// The callers whose names the phone shows, from their first call answered.
Setting contacts(const Names& names);
Setting zorevOnSpeaker();

Setting introSeen();
Setting finishedLevel(const std::string& level);
/// The level that is being played, and its map if one is named.
Setting playing(const std::string& level, const std::string& map = "");
Setting intoLevel(const std::string& level);
Setting intoMinigame(const std::string& level, const std::string& screen);

}
