/*
 * Builds the two achievement displays as groups whose children are placed relative to the group's
 * own origin: the middle of the content area's bottom edge for the banner, its centre for the
 * panel. The banner sets up its whole life in the constructor, as two tweens where the end of the
 * second removes it and tells its owner. The panel builds its fixed frame once, and showPage
 * refills a separate group of cards whenever the page changes. Both the catalogue and the earned
 * set are the panel's own members, so an achievement earned while it is open does not appear in
 * it.
 */
#include "platform/services/achievement_views.h"

#include "platform/display/display.h"
#include "platform/display/image_button.h"

namespace platform {
namespace {

constexpr Color gold{0.96, 0.8, 0.45};
constexpr Color ivory{0.95, 0.92, 0.84};
constexpr Color slate{0.62, 0.66, 0.75};
constexpr Color unearnedTint{0.3, 0.33, 0.44};
constexpr Color backdrop{0, 0, 0.02, 0.72};

// More than the 58 of the banner picture, so a strip of 6 stays free beneath it once it has risen.
constexpr double bannerRise = 64;
constexpr double bannerSlideTime = 300;
constexpr double bannerStayTime = 3000;

// The panel is laid out around its centre.
constexpr Box panelBox = Box::around({}, 464, 308);
// With the pitch below, two columns of 214 and a gap of 4 span -216 to 216, centred on the panel.
// Four rows end at -107 + 3 * 55 + 52 = 110, above the footer's centre line at 128. A change to
// the size, pitch or count of cards needs this sum again.
constexpr Box firstCard{-216, -107, 214, 52};
constexpr Point cardPitch{218, 55};
constexpr int columns = 2;
constexpr int cardsPerPage = 8;
constexpr double headerY = -126;
constexpr double footerY = 128;
constexpr double buttonSide = 44;

}

AchievementBanner::AchievementBanner(Display& display, const std::string& artFolder, const AchievementListing& listing,
                                     Action onGone)
    : DisplayGroup(display, {display.contentArea.center().x, display.contentArea.bottom()}) {
    add<Picture>(artFolder + "banner.png", Box{-120, 0, 240, 58});
    add<Picture>(listing.icon, Box{-116, 4, 48, 48});
    add<TextLabel>("ACHIEVEMENT UNLOCKED", TextStyle{systemBoldFont, 9, gold}, Point{-60, 13});
    add<TextLabel>(listing.title, TextStyle{systemBoldFont, 14, ivory}, Point{-60, 25});

    tweenTo({.y = y - bannerRise, .time = bannerSlideTime, .easing = Easing::outQuad});
    // Both tweens are set up at once, so this one's delay has to cover the first slide as well as
    // the stay: it starts at 3300 and ends at 3600.
    tweenTo({.alpha = 0,
             .y = y,
             .time = bannerSlideTime,
             .delay = bannerSlideTime + bannerStayTime,
             .easing = Easing::inQuad,
             .onComplete = [self = Ref(this), onGone = std::move(onGone)] {
                 // The banner goes before its owner hears of it, so a next banner added by onGone
                 // never shares the stage with this one. onGone is called unchecked and must not
                 // be empty.
                 self.remove();
                 onGone();
             }});
}

AchievementsPanel::AchievementsPanel(Display& display, AchievementCatalogue catalogue, std::set<std::string> earned)
    : DisplayGroup(display, display.contentArea.center()),
      _catalogue(std::move(catalogue)),
      _earned(std::move(earned)) {
    // Children count from the panel's centre, so the content area is shifted back by the panel's
    // position to cover the screen again. Swallowing touches keeps them from what lies beneath.
    add<Rect>(display.contentArea.moved(position() * -1), backdrop)->swallowTouches();
    add<Picture>(_catalogue.artFolder + "panel.png", panelBox);
    add<TextLabel>("ACHIEVEMENTS", TextStyle{systemBoldFont, 17, gold})->centerAt({0, headerY});

    // Counts listings rather than the size of _earned, which may hold identifiers that the
    // catalogue does not list; the count can thus never exceed the total beside it.
    const auto count = std::ranges::count_if(_catalogue.listings, [this](const AchievementListing& listing) {
        return _earned.contains(listing.identifier);
    });
    add<TextLabel>(std::to_string(count) + " of " + std::to_string(_catalogue.listings.size()) + " earned",
                   TextStyle{systemBoldFont, 11, gold}, Point{firstCard.x + 16, footerY - 7});

    // Must exist before showPage runs. The buttons stay outside this group, since showPage clears
    // it.
    _cards = add<DisplayGroup>();
    addButton("close.png", {203, headerY}, [this] { removeSelf(); });
    addButton("previous.png", {-48, footerY}, [this] { showPage(_page - 1); });
    addButton("next.png", {48, footerY}, [this] { showPage(_page + 1); });
    showPage(0);
}

void AchievementsPanel::addButton(const std::string& file, Point center, Action action) {
    add<ImageButton>(Box::around(center, buttonSide, buttonSide),
                     ButtonOptions{.image = _catalogue.artFolder + file, .releaseAction = std::move(action)});
}

// Takes a page from one before the first to one past the last, as the buttons pass it, and wraps
// it round.
void AchievementsPanel::showPage(int page) {
    const int count = static_cast<int>(_catalogue.listings.size());
    // Rounds up: 17 listings give (17 + 7) / 8 = 3 pages. An empty catalogue still has one page,
    // which keeps the divisor below from being zero.
    const int pages = std::max(1, (count + cardsPerPage - 1) / cardsPerPage);
    // Adding the page count first keeps the remainder from going negative: of 3 pages, -1 becomes
    // 2 and 3 becomes 0.
    _page = (page + pages) % pages;
    _cards->clearChildren();
    // The last page may be short: with 17 listings, page 2 has 17 - 16 = 1 card.
    for (int slot = 0; slot < std::min(cardsPerPage, count - _page * cardsPerPage); ++slot) {
        // Fills row by row: slot 5 is column 1, row 2, so its corner is (-216 + 218, -107 + 110) =
        // (2, 3).
        const int column = slot % columns, row = slot / columns;
        addCard(_catalogue.listings[_page * cardsPerPage + slot],
                firstCard.topLeft() + Point{column * cardPitch.x, row * cardPitch.y});
    }
    // The page number lives among the cards so that the next clearChildren takes the old one away.
    _cards
        ->add<TextLabel>(std::to_string(_page + 1) + " / " + std::to_string(pages),
                         TextStyle{systemBoldFont, 12, ivory})
        ->centerAt({0, footerY});
}

void AchievementsPanel::addCard(const AchievementListing& listing, Point topLeft) {
    const bool isEarned = _earned.contains(listing.identifier);
    const auto card = _cards->add<DisplayGroup>(topLeft);
    card->add<Picture>(_catalogue.artFolder + "card.png", Box{0, 0, firstCard.width, firstCard.height});
    card->add<Picture>(listing.icon, Box{4, 3, 46, 46})->color = isEarned ? white : unearnedTint;
    card->add<TextLabel>(listing.title, TextStyle{systemBoldFont, 11.5, isEarned ? gold : slate}, Point{56, 6});
    card->add<TextLabel>(listing.line, TextStyle{systemFont, 10, isEarned ? ivory : slate, 153}, Point{56, 22});
}

}
