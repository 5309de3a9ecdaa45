/*
 * Lets the player leaf through the games and remembers the page in the game state. A turn builds
 * the new page with addFile, slides the old one out and then the new one in, and the arrows stay
 * hidden until both have moved. A press on a page brings up the detective's comment. On the
 * cancelled game's page that comment leads on to findCredits, which uncovers the team's names and
 * triggers the event that Dov's office waits for.
 */
#include "game/location/location_scene.h"
#include "game/logic.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"
#include "scene/game/office/game_catalog.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/office/ray_office/shelf/catalog/";
constexpr const char* paperSound = "assets/sounds/game/paper_bag.mp3";
constexpr const char* lastPageShown = "ray_office_catalog.number";
// Follows the array, so a seventh entry adds a page and also needs its picture, file7.png.
constexpr int pageCount = gameCatalog.size();
// Counted from 1, like _number. It has to match the entry whose page has the note picture.
constexpr int cancelledGame = 4;
constexpr double commentTime = 5000;
constexpr double slideTime = 600;
constexpr const char* conclusion = "Devove worked on this game, and somebody left it running beside his body.";

struct Credit {
    Point position;
    const char* text;
};
// Names stand 15 to the right of their headings and 10 below them.
constexpr Credit credits[]{
    {{120, 100}, "Writer: Zir T. Davad"}, {{120, 120}, "Lead Programmer:"},  {{135, 130}, "Zorizov S. Roberts"},
    {{120, 150}, "Programmer:"},          {{135, 160}, "Stephen D. Devove"}, {{120, 180}, "Musician:"},
    {{135, 190}, "Dorur A. Dudo"},
};

/// The company's games, a page each. The cancelled one hides the names of its team.
class RayOfficeCatalog final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground("assets/images/game/office/ray_office/shelf/background.jpg");
        _leftButton = addArrow("left.png", game.device.screen.x + 2, -1);
        // The arrow is 36 wide, so 38 from the edge leaves the same gap of 2 as on the left.
        _rightButton = addArrow("right.png", game.device.screen.right() - 38, 1);
        addBackButton([this] { game.flow.gotoGameScene("game.office.ray_office_shelf", Effect::pushDown, 300); });
        const Json saved = game.state.get(lastPageShown);
        // addFile looks up the page without checking the number, so the saved value is made to fit
        // first: no number gives page 1, 0 gives 1, and 9 gives 6.
        addFile(saved.as<double>() ? static_cast<int>(std::clamp<double>(*saved.as<double>(), 1, pageCount)) : 1);
        showArrows();
    }

    void onEnter() override { game.stage.play(paperSound); }
    void onExit() override { game.stage.play(paperSound); }

    Ref<Picture> addArrow(const std::string& file, double x, int step) {
        // _number is read when the arrow is pressed, so one action serves for all pages. The ends
        // are kept by showArrows, which hides the arrow that would lead past them.
        return addToRoot(addPicture(folder + file, {x, 122, 36, 30}, [this, step] { setCurrentFile(_number + step); }));
    }

    void showArrows() {
        _leftButton->isVisible = _number > 1;
        _rightButton->isVisible = _number < pageCount;
    }

    void setCurrentFile(int number) {
        // Going forward, the old page leaves to the left and the new one comes from the right;
        // going back is the mirror image. With a canvas 500 wide, from page 2 to 3 the old page
        // moves to -500 and the new one starts at 500.
        const double offStage = number > _number ? Device::canvas.width : -Device::canvas.width;
        // Taken before addFile, which puts the new page into _currentFile.
        const auto oldFile = _currentFile;
        addFile(number);
        // Saved before the slide, so leaving halfway through still reopens the new page.
        game.state.set(lastPageShown, number);
        // Hidden until the old page has gone: on a wide screen its edge would show beside it.
        const auto newFile = _currentFile;
        newFile->isVisible = false;
        newFile->x = offStage;
        // Keeps a second turn from starting while the pages move.
        _leftButton->isVisible = _rightButton->isVisible = false;
        game.stage.play(paperSound);
        timeline.tween(oldFile, {.x = -offStage, .time = slideTime, .onComplete = [this, oldFile, newFile] {
                                     oldFile.remove();
                                     newFile->isVisible = true;
                                     timeline.tween(
                                         newFile, {.x = 0, .time = slideTime, .onComplete = [this] { showArrows(); }});
                                 }});
    }

    void addFile(int number) {
        const CatalogFile& file = gameCatalog[number - 1];
        _number = number;
        _currentFile = add<DisplayGroup>();
        _currentFile->add<Picture>(folder + "folder.png", Device::canvas);
        addHeading(file);
        _currentFile->add<Picture>(folder + "file" + std::to_string(number) + ".png", file.picture);
        // The notes go over the page's picture, and the touch region is added last to lie over
        // both.
        if (number == cancelledGame) addNotes();
        _currentFile->insert(game.ui.newTouchRegion({95, 27, 347, 320}, [this, number](const TouchEvent& event) {
            // Asked as the finger goes down: by the time it lifts, it has dismissed the caption.
            if (event.isDown()) _isDismissing = game.hud.isCaptionActive();
            // Applies to the whole touch, so the press that closes one caption does not open
            // another as it ends.
            if (_isDismissing) return false;
            if (event.isUp()) commentOn(number);
            return true;
        }));
    }

    void addHeading(const CatalogFile& file) {
        const auto texts = _currentFile->add<DisplayGroup>();
        texts->alpha = 0.7;
        const auto type = [&](const std::string& text, double y, double size, double width = 390) {
            texts->insert(game.ui.newTextBox({"Standard", text, 102, y, width, 108, size, black}));
        };
        type(file.title, 40, 15);
        type(std::string(40, '-'), 54, 10);
        type(std::string("Date: ") + file.date, 63, 9);
        type(file.summary, 85, 10, 304);
        texts->insert(game.ui.newTextBox({"Cursive", file.status, 202, 63, 390, 108, 13, Color{0.78, 0.78, 0.78}}));
    }

    // Runs each time this page is built, so the note covers the credits again even after they have
    // been found.
    void addNotes() {
        _note = _currentFile->add<Picture>(folder + "file4_note.png", Box{84, 154, 164, 57});
        _stickyNote = _currentFile->add<DisplayGroup>();
        _stickyNote->isVisible = false;
        _stickyNote->add<Picture>(folder + "sticky_note.png", Box{108, 80, 143, 168});
        for (const auto& [position, text] : credits) {
            _stickyNote->insert(game.ui.newTextBox({"Cursive", text, position.x, position.y, 120, 150, 11, black}));
        }
    }

    void commentOn(int number) {
        const char* comment = gameCatalog[number - 1].comment;
        // The note serves as the page's state. While it is there, the comment is followed by the
        // credits and the conclusion; once findCredits has removed it, a press gives the
        // conclusion alone.
        if (number == cancelledGame && _note) {
            game.hud.showCaptionChain(
                {.chain = {{.text = comment, .callback = [this] { findCredits(); }}, {conclusion}}});
        } else {
            game.hud.showCaption({.text = number == cancelledGame ? conclusion : comment, .time = commentTime});
        }
        // Reported when a page is pressed, not when it is turned to, so leafing past a game does
        // not count as having seen it.
        game.logic.seenGameCatalog(number);
    }

    void findCredits() {
        // The callback comes from a caption and may arrive when the page has already been turned.
        if (!_stickyNote) return;
        _note.remove();
        _stickyNote->isVisible = true;
        // The credits can be uncovered again on a later visit, so the sound depends on what
        // trigger reports.
        if (game.events.trigger("ray_office.seeGameCredits")) game.stage.playSuccessSound();
    }

    int _number = 1;
    // Set as the finger goes down and read until it lifts.
    bool _isDismissing = false;
    Ref<DisplayGroup> _currentFile;
    Ref<Picture> _leftButton;
    Ref<Picture> _rightButton;
    Ref<Picture> _note;
    Ref<DisplayGroup> _stickyNote;
};

const RegisterScene<RayOfficeCatalog> registered{"scene.game.office.ray_office_catalog"};

}
}
