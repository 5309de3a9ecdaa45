/*
 * Shows a pile of papers to be leafed through one by one. onCreate turns each entry of the pile
 * table into a group of pictures and text, then restores the paper last in view from game.state.
 * Papers numbered above the current one lie aside, which uncovers it; the arrows call
 * setCurrentPaper(), which slides one group and brings the arrows back when the slide ends. A tap
 * on a paper speaks its conclusion and may add a place to the maps.
 */
#include "game/location/location_scene.h"
#include "game/maps/maps.h"
#include "game/ui/ui.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/station/office/desk/closer/";
// The key in game.state for the number of the paper in view, written at each change and read when
// the scene is built.
constexpr const char* paperInView = "office_desk_file.number";
// The x of a paper that has been slid away; on the pile it is 0. The sheet's left edge then moves
// from 169 to 429.
constexpr double asideX = 260;
constexpr double textX = 185;
constexpr Color grey{0.3, 0.3, 0.3};
// Lines that start above this y get a narrower box, since the logo reaches down to y 99. On the
// first paper the title at y 70 is 150 wide and ends at x 335, short of the logo at 339, while the
// date at y 104 gets the full 210.
constexpr double logoBottom = 100;

// An entry may be a single line or a whole paragraph. Only y and text have to be given.
struct Line {
    double y;
    const char* text;
    double size = 10;
    Color color = black;
};

struct Paper {
    // A file name inside folder. Without one no logo is drawn and even the top lines get the full
    // width.
    std::optional<std::string> logo;
    std::vector<Line> lines;
    /// What the detective makes of it.
    const char* conclusion;
    /// The place that it points to, if any.
    const char* place;
};

/// The first lines start below the caption bar, which would hide them on wide screens.
const std::vector<Paper> pile{
    {"insurance_logo.jpg",
     {
         {70, "EXPLANATION OF BENEFITS", 12},
         {104, "January 14, 1999", 9, grey},
         {130, "Subscriber: Zir Davad"},
         {148, "Service: Psychiatric session"},
         {166, "Charges: $180.00"},
         {184, "Paid by your plan: $180.00"},
         {202, "You owe: $0.00"},
         {232, "Provider: Dr. Zirir Voridu, MD"},
         {248, "14 Alder Street, Suite 3"},
         {278, "This is not a bill."},
     },
     "So, you were having sessions with a psychiatrist. Dr. Zirir Voridu... I should pay him a visit.",
     "hospital"},
    {"gr_logo.jpg",
     {
         {72, "EMPLOYEE RECORDS", 12},
         {90, "1996 - 1999", 9, grey},
         {124, "Razadu Zidi (CEO)"},
         {154, "Oren Vask (Developer)"},
         {184, "Zir Davad (Developer)"},
         {214, "Lida Marrow (Developer)"},
         {244, "Pell Sarin (Audio)"},
         {274, "Ima Korte (Graphics Designer)"},
         {304, "Tobin Reyes (Audio)"},
     },
     "Oh, you went to work for Rarudi Zadar Ivur. I should check it out.",
     "rivals"},
    {std::nullopt,
     {
         {72, "Dov Rivaz,"},
         {100,
          "I am the only good developer you ever had. The rest of them write code; I write worlds, and the "
          "only stories worth telling are the ones a man has lived. I have lived mine."},
         {180, "You will be sorry for letting me go. All of you."},
         {220, "Zir"},
     },
     "Well, well. Now you have a motive, Mr. Davad.",
     nullptr},
};
// Counted from 1 in the order of pile. If the papers are reordered, this number has to follow.
constexpr int employeeList = 2;
// Lies behind the text "Zir Davad (Developer)" at y 184, covering y 182 to 198. It is tied to that
// line's y and must move with it.
constexpr Box davadsLine{textX - 5, 182, 127, 16};

/// The case file on Zevedo's desk: three papers in a pile, leafed with two arrows.
class StationDeskFile final : public LocationScene {
    using LocationScene::LocationScene;

    void onCreate() override {
        addBackground(folder + "file_open.jpg");
        // The list is filled anew below, and groups left from an earlier build would be counted by
        // paperCount().
        _papers.clear();
        // The last paper added lies on top. Papers are numbered from 1, so that 0 is free to mean
        // none.
        for (size_t index = 0; index < pile.size(); ++index) addPaper(static_cast<int>(index) + 1);
        // The left arrow lays the last paper back on the pile; the right one slides the top one away.
        _leftButton = addArrow("left.png", game.device.screen.x + 2, 1);
        // The arrow is 36 wide, so 38 leaves the same margin of 2 as on the left.
        _rightButton = addArrow("right.png", game.device.screen.right() - 38, -1);
        // Tells setCurrentPaper() that no paper has been shown yet, so it lays out the pile at
        // once instead of sliding.
        _current = 0;
        const Json saved = game.state.get(paperInView);
        // With nothing saved the pile opens on its last paper, the top one.
        setCurrentPaper(saved.as<double>() ? static_cast<int>(*saved.as<double>()) : paperCount());
        addBackButton("game.station.office_desk_closer");
    }

    void onEnter() override {
        if (isFirstVisit()) {
            game.hud.showCaption(
                "The police have no suspects. Or they have one and can't be bothered. I'll look for "
                "myself.");
        }
    }

    int paperCount() const { return static_cast<int>(_papers.size()); }

    // The step is added to _current at the time of the tap. The arrow starts hidden, and
    // updateArrows() decides when it shows.
    Ref<Picture> addArrow(const std::string& file, double x, int step) {
        const auto arrow = addToRoot(addPicture("assets/images/game/office/ray_office/shelf/catalog/" + file,
                                                {x, 122, 36, 30}, [this, step] { setCurrentPaper(_current + step); }));
        arrow->isVisible = false;
        return arrow;
    }

    // Must be called in rising order of number, because the other methods find a paper at
    // _papers[number - 1]. The highlighter goes in after the sheet and before the text, so it
    // colours the paper without covering the letters.
    void addPaper(int number) {
        const Paper& paper = pile[number - 1];
        const auto group = add<DisplayGroup>();
        group->add<Picture>(folder + "letter_sheet.jpg", Box{169, 34, 234, 297});
        if (paper.logo) group->add<Picture>(folder + *paper.logo, Box{339, 44, 54, 55});
        if (number == employeeList) group->add<Picture>(folder + "highlighter.png", davadsLine);
        for (const Line& line : paper.lines) {
            // Beside the letterhead the lines must stop short of it.
            const double width = paper.logo && line.y < logoBottom ? 150 : 210;
            group->insert(game.ui.newTextBox(
                {"Normal", line.text, textX, line.y, width, 120, line.size, line.color, TextAlign::left}));
        }
        group->insert(game.ui.newTouchRegion({169, 34, 234, 297}, [this, number](const TouchEvent& event) {
            if (event.isUp()) readPaper(number);
            // Takes every phase of the touch, so that it does not fall through to the papers
            // underneath.
            return true;
        }));
        _papers.push_back(group);
    }

    // The place is null for a paper that points nowhere, such as the letter, and the maps are then
    // left alone.
    void readPaper(int number) {
        const Paper& paper = pile[number - 1];
        game.hud.showCaption(paper.conclusion);
        if (paper.place) game.maps.addKnownPlace(paper.place);
    }

    // Accepts numbers beyond both ends and clamps them to the pile. Once the pile has been laid
    // out, a call moves just one paper, so callers should change the number by one step at a time.
    void setCurrentPaper(int number) {
        constexpr double slideTime = 600;
        number = std::max(std::min(number, paperCount()), 1);
        const int previous = std::exchange(_current, number);
        game.state.set(paperInView, number);
        if (previous == 0) {
            // With 1 restored, papers 2 and 3 are put aside; with 3 the loop has nothing to do.
            for (int above = number + 1; above <= paperCount(); ++above) _papers[above - 1]->x = asideX;
            updateArrows();
            return;
        }
        // Both arrows stay hidden during the slide and come back through its onComplete.
        _leftButton->isVisible = _rightButton->isVisible = false;
        const bool isComingBack = previous < number;
        // The paper that moves is the higher of the two numbers. From 3 to 2, paper 3 slides aside
        // to 260; from 2 to 3, the same paper returns to 0.
        const auto& moving = _papers[(isComingBack ? number : previous) - 1];
        timeline.tween(moving,
                       {.x = isComingBack ? 0 : asideX, .time = slideTime, .onComplete = [this] { updateArrows(); }});
    }

    // Of three papers, the top one shows just the right arrow, the middle one both, and the bottom
    // one just the left.
    void updateArrows() {
        _rightButton->isVisible = _current > 1;
        _leftButton->isVisible = _current < paperCount();
    }

    std::vector<Ref<DisplayGroup>> _papers;
    int _current = 0;
    Ref<Picture> _leftButton;
    Ref<Picture> _rightButton;
};

const RegisterScene<StationDeskFile> registered{"scene.game.station.office_desk_file"};

}
}
