/*
 * Lets the detective brew a mixture of medicines and inject it. Medicines put in the main bottle
 * gather in `ingredients`. The lighter starts a timed run from `startBurner` through
 * `startMovingLiquid`, `startDrops` and `dropNext` to `completeBurn`, which moves the mixture to
 * `ingredientsFinal`. A right mixture can fill the syringe, and touching the syringe triggers the
 * cure and the story that follows. The mixture is kept in the record's progress, while tasks,
 * drops, particles and sound belong to one burn and are ended by `stopBurner`.
 */
#include <algorithm>

#include "game/achievements/achievements.h"
#include "game/maps/maps.h"
#include "game/particles/particles.h"
#include "game/phone/phone.h"
#include "platform/display/display_group.h"
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

constexpr std::array<std::string_view, 4> cure{"Medicine.Cyan", "Medicine.Green2", "Medicine.Navy", "Medicine.Yellow"};

bool isCure(const std::vector<std::string>& mix) {
    // Order doesn't matter. The four names differ, so an equal size with each name found leaves no
    // room for an extra or a duplicate: Cyan, Green2, Navy and Navy has the right size but fails
    // on Yellow.
    return mix.size() == cure.size() &&
           std::ranges::all_of(cure, [&](std::string_view item) { return std::ranges::find(mix, item) != mix.end(); });
}

/// The mean of the medicines' colours.
std::optional<Color> liquidColor(const std::vector<std::string>& mix) {
    // No colour for an empty mix, which also keeps the division below from having a count of zero.
    // Callers hide the liquid or fall back to white.
    if (mix.empty()) return std::nullopt;
    Color sum{0, 0, 0};
    for (const std::string& item : mix) {
        // The result is dereferenced without a check, so each name in a mix has to be a known
        // medicine. `touchMainBottle` sees to that by passing on just the items that `isMedicine`
        // accepts.
        const Color& liquid = findMedicine(item)->liquid;
        sum.red += liquid.red;
        sum.green += liquid.green;
        sum.blue += liquid.blue;
    }
    const double count = static_cast<double>(mix.size());
    return Color{sum.red / count, sum.green / count, sum.blue / count};
}

CaptionOptions zorev(std::string text) {
    return {.text = std::move(text), .who = "zorev"};
}

/// The burner set: a flask over the flame, a cooling coil, a receiving bottle. Here the cure is brewed.
class MentalLabBurner final : public WardScene {
    using WardScene::WardScene;

    static constexpr const char* folder = "assets/images/game/hospital/mental/lab/burner/";
    static constexpr Box mainLiquidBox{120, 150, 80, 120};
    static constexpr Box dropsLiquidBox{352, 222, 80, 80};
    static constexpr Box syringeBox{196, 266, 100, 40};
    static constexpr Box syringeLiquidBox{218, 266, 40, 40};
    static constexpr Point flamePoint{160, 268};
    static constexpr Box flameClipBox{110, 234, 100, 74};
    static constexpr Point bubblesPoint{160, 236};
    static constexpr Point coilCenter{300, 150};
    static constexpr Point dropStart{392, 186};
    static constexpr double coilSize = 116;
    static constexpr double dropFall = 108;
    // The band of liquid in the coil, measured from the coil's centre: it enters at the left edge, reaches the right
    // one, and runs out of it.
    static constexpr double bandWidth = 20, throughCoil = 8000, outOfCoil = 5000;
    // The coil reaches 58 to either side of its centre. At -68 a band 20 wide shows its leading
    // 10, at 38 its right edge meets the coil's, and at 58 it lies wholly outside the clip.
    static constexpr double bandEnters = -68, bandReachesEnd = 38, bandLeaves = 58;

    const MentalLab& lab() const { return game.record<WardProgress>().mentalLab; }
    MentalLab& editLab() { return game.edit<WardProgress>().mentalLab; }

    void onCreate() override {
        // A burn that the app closed on went out with it.
        if (lab().isBurning) editLab().isBurning = false;
        const std::string art = folder;
        addBackground(art + "background.jpg");
        _mainLiquid = add<Rect>(mainLiquidBox);
        _mainLiquid->blendMode = BlendMode::screen;
        _dropsLiquid = add<Rect>(dropsLiquidBox);
        _dropsLiquid->blendMode = BlendMode::screen;
        _effects = add<DisplayGroup>();
        // The flame licks the flask's bottom and no higher: the glass would show it inside.
        _flameClip = add<ClipContainer>(flameClipBox);
        addRegion({100, 112, 120, 170}, [this] { touchMainBottle(); });
        addRegion({344, 196, 96, 110}, [this] { touchReceivingBottle(); });
        _syringe = {};
        _syringeLiquid = {};
        // These two conditions together mean a syringe that was filled but not yet injected, so
        // leaving the scene in between doesn't lose it.
        if (game.inventory.hasDiscardedItem("Injection") && !game.puzzles.hasFinished("mental.medication")) {
            addFilledSyringe();
        }
        addBackButton("game.hospital.mental_lab");
    }

    void onWillEnter() override {
        WardScene::onWillEnter();
        loadSound("bottle_open", "assets/sounds/game/hospital/bottle_open.mp3");
        loadSound("flame", "assets/sounds/game/hospital/flame.mp3");
        updateBottles();
    }

    // Takes up the story again on each visit; before the cure this does nothing.
    void onEnter() override { startNextEvent(); }

    void onDidExit() override { stopBurner(); }

    // The bottles.

    void updateBottles() {
        const MentalLab& state = lab();
        const auto mix = liquidColor(state.ingredients);
        // The count is tested as well as the colour because late in a burn it can be 0 while
        // `ingredients` still holds names: the bottle looks empty, but its colour is still needed
        // for the drops.
        _mainLiquid->isVisible = state.ingredientCount > 0 && mix;
        if (_mainLiquid->isVisible) {
            _mainLiquid->color = *mix;
            // The count picks the picture of the liquid's level, so three measures use
            // `mask_mainbottle_3.png`.
            _mainLiquid->setMask(
                {std::string(folder) + "mask_mainbottle_" + std::to_string(state.ingredientCount) + ".png"});
        }
        const auto product = liquidColor(state.ingredientsFinal);
        _dropsLiquid->isVisible = state.isReady && product;
        if (_dropsLiquid->isVisible) {
            _dropsLiquid->color = *product;
            // Once the syringe has been filled from it, the bottle holds what was left over.
            setDropsLevel(game.inventory.hasDiscardedItem("Injection") ? 1 : 2);
        }
    }

    void setDropsLevel(int level) {
        _dropsLiquid->setMask({std::string(folder) + "mask_dropsbottle" + std::to_string(level) + ".png"});
    }

    void touchMainBottle() {
        const Item* item = game.inventory.getSelectedItem();
        if (!item) return say("Is there time for a science experiment?")();
        if (item->name == "Lighter") return startBurner();
        if (isMedicine(item->name)) return addIngredient(item->name);
        say("I can't use this here")();
    }

    void addIngredient(const std::string& item) {
        // A burn cut short by leaving can end with a count of 0 and names still listed, for
        // example one medicine whose measure had already gone into the coil. The next medicine
        // then starts a clean mixture.
        if (lab().ingredientCount == 0) editLab().ingredients.clear();
        // Each medicine goes in once at most.
        if (std::ranges::find(lab().ingredients, item) != lab().ingredients.end()) {
            return say("I already added this to the mixture")();
        }
        MentalLab& state = editLab();
        state.ingredients.push_back(item);
        ++state.ingredientCount;
        updateBottles();
        playSound("bottle_open");
    }

    void touchReceivingBottle() {
        const MentalLab& state = lab();
        const bool hasProduct = state.isReady && !state.ingredientsFinal.empty();
        // The syringe is dealt with first and refused for an empty bottle before a wrong mixture,
        // so `isCure` judges a finished product. The remarks further down are for other items and
        // for an empty hand.
        if (game.inventory.hasSelectedItem("Injection")) {
            if (!hasProduct) return say("Filling the syringe with air might not be good")();
            if (!isCure(state.ingredientsFinal)) {
                return say("This doesn't look right. I better check again before injecting.")();
            }
            return fillSyringe();
        }
        if (game.inventory.hasSelection()) return say("I can't use this here")();
        if (isCured()) return say("I'm done with this crap")();
        say(hasProduct ? "I need to shoot this directly into my veins" : "Some kind of receptacle for liquids")();
    }

    // The burn.

    void startBurner() {
        constexpr double bubblesDelay = 4000, flowDelay = 8000;
        if (lab().ingredientCount == 0) return say("What am I burning here?")();
        // A second burn would overwrite `_fire` and `_flame`, the handles that `stopBurner` needs
        // to end the first one.
        if (lab().isBurning) return say("No need to light an already lighted fire")();
        MentalLab& state = editLab();
        state.isBurning = true;
        // The previous product is given up as soon as a new burn starts, so a wrong brew can be
        // replaced. `updateBottles` then hides it.
        state.isReady = false;
        state.ingredientsFinal.clear();
        updateBottles();
        // Positions inside the clip are measured from its centre, which is (160, 271), so the
        // flame at (160, 268) becomes (0, -3).
        _fire = game.particles.play("mental_burner", *_flameClip, flamePoint - flameClipBox.center());
        _flame = playSound("flame", {.loops = platform::loopForever, .volume = 0.2F});
        game.inventory.clearSelection();
        game.inventory.close();
        // Each delayed step is kept in `_burn`, so that leaving the scene can cancel what hasn't
        // happened yet.
        _burn.push_back(timeline.after(bubblesDelay, [this] {
            _bubbles = game.particles.play("mental_burner_bubbles", *_effects, bubblesPoint);
            _bubbles2 = game.particles.play("mental_burner_bubbles2", *_effects, bubblesPoint);
        }));
        _burn.push_back(timeline.after(flowDelay, [this] { startMovingLiquid(); }));
    }

    void startMovingLiquid() {
        const auto colour = liquidColor(lab().ingredients).value_or(white);
        _coil = add<ClipContainer>(Box::around(coilCenter, coilSize, coilSize));
        _coil->setMask({std::string(folder) + "mask_spiral.png"});
        const auto band = _coil->add<Rect>(Box{bandEnters, -coilSize / 2, bandWidth, coilSize}, colour);
        band->blendMode = BlendMode::screen;
        MentalLab& state = editLab();
        // One measure leaves the bottle for the coil, so 4 becomes 3. `ingredients` stays whole,
        // because the colour of the drops and the final check are taken from it.
        state.ingredientCount = std::max(0, state.ingredientCount - 1);
        // The bubbles stop here if that was the last measure; otherwise they go on until
        // `stopBurner`.
        if (state.ingredientCount == 0) {
            if (_bubbles) _bubbles->removeSelf();
            if (_bubbles2) _bubbles2->removeSelf();
        }
        updateBottles();
        // The band starts at 8000 and reaches the coil's end at 16000, when the drops begin.
        // Running out takes 5000, the same as five drops of 1000 each, so both end at 21000.
        _burn.push_back(timeline.tween(band, {.x = bandReachesEnd, .time = throughCoil, .onComplete = [this, band] {
                                                  _burn.push_back(
                                                      timeline.tween(band, {.x = bandLeaves, .time = outOfCoil}));
                                                  startDrops();
                                              }}));
    }

    void startDrops() {
        const auto colour = liquidColor(lab().ingredients).value_or(white);
        // Colour and visibility are set by hand here, since `updateBottles` would keep the bottle
        // hidden until `isReady` is set.
        _dropsLiquid->color = colour;
        _dropsLiquid->isVisible = false;
        dropNext(colour, 1);
    }

    void dropNext(Color colour, int drop) {
        constexpr int drops = 5;
        constexpr double size = 72, fallTime = 1000;
        const auto falling = add<Rect>(Box::around(dropStart, size, size), colour);
        falling->blendMode = BlendMode::screen;
        falling->setMask({std::string(folder) + "mask_drop.png"});
        _drops.push_back(falling);
        // Each drop starts the next as it lands. The first four landings show the bottle at level
        // 1, and the fifth goes to `completeBurn` instead, where `updateBottles` picks the level.
        _burn.push_back(timeline.tween(falling, {.y = falling->y + dropFall, .time = fallTime, .onComplete = [=, this] {
                                                     falling->removeSelf();
                                                     if (drop == drops) return completeBurn();
                                                     setDropsLevel(1);
                                                     _dropsLiquid->isVisible = true;
                                                     dropNext(colour, drop + 1);
                                                 }}));
    }

    void completeBurn() {
        MentalLab& state = editLab();
        // The exchange hands the mixture over and leaves `ingredients` empty in one step. The
        // count is cleared with it, whatever was left in the bottle: a brew of four still stands
        // at 3 here.
        state.ingredientsFinal = std::exchange(state.ingredients, {});
        state.ingredientCount = 0;
        state.isReady = true;
        // Nothing in this scene clears this mark, so one wrong brew rules out the second
        // achievement in `injectMedicine`, even if a later brew is right.
        if (!isCure(state.ingredientsFinal)) state.didFail = true;
        // Has to follow the changes above, because it reads `isReady` and `ingredientsFinal` to
        // show the product.
        updateBottles();
        stopBurner();
    }

    // Runs both at the end of a burn and on leaving the scene. The handles are emptied as they are
    // released, so a second call finds nothing left to stop. If a burn is cut short, `ingredients`
    // is left as it was and no product is made.
    void stopBurner() {
        if (lab().isBurning) editLab().isBurning = false;
        for (const platform::Task& task : std::exchange(_burn, {})) task.cancel();
        for (const Ref<Rect>& drop : std::exchange(_drops, {})) drop.remove();
        for (Ref<ParticleEmitter>* emitter : {&_fire, &_bubbles, &_bubbles2}) std::exchange(*emitter, {}).remove();
        if (_flame) {
            // The flame was played at 0.2, so the channel goes back to full volume before it is
            // given up.
            game.stage.setChannelVolume(_flame, 1);
            game.stage.stop(_flame);
            _flame.reset();
        }
        _coil.remove();
    }

    // The cure.

    void fillSyringe() {
        // A discarded `Injection` is how `onCreate` and `updateBottles` tell that the syringe has
        // been filled, so this has to come before the call to `updateBottles` below, which then
        // lowers the bottle to level 1.
        game.inventory.discard("Injection");
        // Without the lighter no new burn can start, and so the product that colours the syringe
        // stays in `ingredientsFinal`.
        game.inventory.discard("Lighter");
        for (const std::string& item : game.inventory.getItems()) {
            if (isMedicine(item)) game.inventory.discard(item);
        }
        addFilledSyringe();
        updateBottles();
        game.inventory.close();
    }

    void addFilledSyringe() {
        _syringe = addPicture(std::string(folder) + "syringe.png", syringeBox, [this] { injectMedicine(); });
        _syringeLiquid = add<Rect>(syringeLiquidBox, liquidColor(lab().ingredientsFinal).value_or(white));
        _syringeLiquid->blendMode = BlendMode::screen;
        _syringeLiquid->setMask({std::string(folder) + "mask_syringe.png"});
    }

    void injectMedicine() {
        // The syringe goes first, so it can't be touched a second time.
        _syringe.remove();
        _syringeLiquid.remove();
        // Finishing the puzzle keeps `onCreate` from putting the syringe back on a later visit.
        game.puzzles.finish("mental.medication");
        // Comes before `startNextEvent`, which returns at once unless `isCured` holds.
        game.events.trigger(curedEvent);
        game.achievements.unlock("achievementTheAlchemist");
        if (!lab().didFail) game.achievements.unlock("achievementTheAlchemistMaster");
        if (hallucinationEffect) hallucinationEffect->dispose();
        startNextEvent();
    }

    /// Zorev's messages, which keep the detective here until they are read.
    void startNextEvent() {
        if (!isCured()) return;
        // Stays hidden until the story's closing callback shows it again.
        hideHUD();
        // The steps stand in story order: the detox talk, the coroner's message and its talk, then
        // the chart and the talk that ends with the mansion on the map.
        runStory(
            {
                chainStep("mental.detox_msg",
                          {{.text = "The fog is lifting. The walls have stopped breathing. I could get used to this."},
                           zorev("Welcome back, George. Now look at something I smuggled off Zevedo's phone.")}),
                afterMessage(
                    {.name = "mental.coroner",
                     .caller = "Zorev",
                     .text = "Look at the time of death",
                     .attachment = SMS::Attachment{sms("small_note.png"), sms("big_note.jpg")}},
                    chainStep(
                        "mental.zorev_coroner_after",
                        {zorev("Devove died at ten past four in the afternoon. Your phone didn't start typing until "
                               "ten that night."),
                         zorev("Six hours of code, starting almost six hours after he was dead. You weren't stabbing "
                               "anybody."),
                         zorev("You were singing to your keyboard all night. Off key. Some things a girl doesn't "
                               "forget."),
                         zorev("So while you were singing, George, somebody else was getting rich."),
                         zorev("Your old boss. Dov Rivaz."),
                         zorev("Back when you were coding that game of yours, Doz Eroz couldn't pay its electricity "
                               "bill."),
                         zorev("So Dov paid the team in shares instead. Every one of you got a slice."),
                         zorev("Let's see how those slices are doing, shall we?")})),
                afterMessage({.name = "mental.profit_graph",
                              .caller = "Zorev",
                              .text = "It has sky-rocketed!",
                              .attachment = SMS::Attachment{sms("small_chart.png"), sms("chart.jpg")}},
                             sendToMansion(chainStep(
                                 "mental.zorev_profit_after",
                                 {zorev("Your old partners are dead, one after another, and the papers call you the "
                                        "psycho killer."),
                                  zorev("Murders, a bomb, a madman in a padded cell. Their last game is selling by the "
                                        "truckload."),
                                  zorev("You can't buy publicity like that. Somebody set you up, and my money is on "
                                        "Dov."),
                                  zorev("He's lying low at his mansion, counting. Nobody's seen him since the "
                                        "explosion."),
                                  zorev("Go and clear your name, George. I'll put the mansion on your map.")}))),
            },
            [this] { showHUD(); });
    }

    /// The step waits, with the message sent, until that message has been read.
    StoryStep afterMessage(const SMS& message, StoryStep step) {
        // The wrapped step keeps the event name of the original, and its `run` is moved into the
        // new action.
        return {step.event, [this, message, run = std::move(step.run)](const Action& done) {
                    // While the message is unread neither `run` nor `done` is called, so the story
                    // goes no further on this pass.
                    if (awaitMessage(message)) run(done);
                }};
    }

    /// Zorev puts the mansion on the map as she finishes.
    StoryStep sendToMansion(StoryStep step) {
        return {step.event, [this, run = std::move(step.run)](const Action& done) {
                    // The inner step gets a callback of its own in place of `done`. It captures
                    // `done` by copy, because the talk can end after this call has returned.
                    run([this, done] {
                        // Added before `done`, so the place is known by the time the story moves
                        // on.
                        game.maps.addKnownPlace("mansion");
                        done();
                    });
                }};
    }

    /// Sends the message unless another one is waiting to be read; true once it has been read.
    bool awaitMessage(const SMS& sms) {
        if (game.phone.hasReadSMS(sms.name)) return true;
        // Sent when no other message is coming in and this one hasn't been received before, so
        // repeated calls don't send it twice. The answer is still false right after sending.
        if (!game.phone.hasIncomingSMS() && !game.phone.hasReceivedSMS(sms.name)) game.phone.startSMS(sms);
        return false;
    }

    static std::string sms(const std::string& file) { return "assets/images/game/hospital/mental/lab/sms/" + file; }

    Ref<Rect> _mainLiquid;
    Ref<Rect> _dropsLiquid;
    Ref<DisplayGroup> _effects;
    Ref<ClipContainer> _flameClip;
    // Exists from the moment the liquid starts to move until `stopBurner` removes it.
    Ref<ClipContainer> _coil;
    Ref<Picture> _syringe;
    Ref<Rect> _syringeLiquid;
    Ref<ParticleEmitter> _fire;
    Ref<ParticleEmitter> _bubbles;
    Ref<ParticleEmitter> _bubbles2;
    std::vector<Ref<Rect>> _drops;
    // The timers and tweens of the current burn, including ones that have already run.
    std::vector<platform::Task> _burn;
    Channel _flame;
};

const RegisterScene<MentalLabBurner> registered{"scene.game.hospital.mental_lab_burner"};

}
}
