/*
 * Runs the market town of the studio level, where names drive the story: `afterDialog` ties a
 * conversation's name to what follows, and renaming a person changes what he says next. Passing
 * the quiz opens the musician's house; hearing the musician lets the fortune teller go beyond her
 * first talk; hearing her out turns the statue's talk into the way to the circles minigame. With
 * that completed, the next load of the map wakes the general, whose speech finishes the level.
 * Progress lives in the game's record, so a load rebuilds the people from it.
 */
#include "game/achievements/achievements.h"
#include "game/flow.h"
#include "game/ui/ui.h"
#include "innergame/map.h"
#include "innergame/minigames/progress.h"
#include "innergame/minigames/riddle.h"
#include "innergame/studio/progress.h"
#include "innergame/studio/quiz.h"
#include "innergame/townsfolk.h"
#include "lib/fontbox/text_box.h"

namespace nightfolio::innergame {
namespace {

const std::string sounds = "assets/sounds/innergame/";
constexpr Point squareShift{5, 0};
constexpr Tile belowTheStatue{23, 19};
constexpr double wakingTime = 1500;
constexpr double speechDelay = 2500;
/// Keeps the finger that tapped the question away from answering it.
constexpr double armingDelay = 1000;

std::vector<CaptionOptions> riddle() {
    std::vector<CaptionOptions> verses{
        {"Go seek the brave one, he who has a heart of gold,"},
        {"who stands in sun and rain, and never once grows old."},
        {"If he sleeps on tonight, then dark the prophecy,"},
        {"and shadow takes the world from mountaintop to sea."},
    };
    for (const CaptionOptions& verse : ringVerses()) verses.push_back(verse);
    return verses;
}

/// The market town again: the musician's door and its quiz, the fortune teller's riddle, and the general in stone.
class StudioCastleTown final : public InnerGameMap {
    using InnerGameMap::InnerGameMap;

    const StudioLevel& progress() const { return game.record<StudioLevel>(); }

    void loadMap() override {
        musicFadeIn("assets/music/innergame/Thaxted_.mp3");
        loadTileMap("castletownStudio");
        iObjectsSetup();
        iPortalSetup();
        // `exchange` sets the flag and hands back its old value: false on the first visit puts the
        // hero below the statue, true later on uses `spawnPos()`.
        newPlayer(std::exchange(game.edit<StudioLevel>().studioCastleTown, true) ? spawnPos() : belowTheStatue);
        addFortuneTeller();
        const Townsfolk people = townsfolk(squareShift);
        for (const NPCDefinition& person : people.sellersAndSentries) newNPC(person);
        newNPC({"SoldierDown", "soldier1.png", {23, 34}, facingUp});
        addStrollers(people.strollers);
        addStatue();
        for (const NPCDefinition& person : people.lateSentries) newNPC(person);
        listenToChatter();
        setUpQuiz();
    }

    void portal(const std::string& name) override {
        // The pad is off during the riddle and the quiz, so touching the door then cannot start
        // `questionsIntro` again.
        if (name != "PortalMusicianHouse" || !player->isDpadEnabled()) return;
        progress().musicianPuzzle ? enterHouse() : dialogs.show("questionsIntro");
    }

    void enterHouse() { manager.loadNewMap("musicianHouse", facingUp); }

    // Taken by value, since the tiles are changed here. They arrive already shifted: pinkGirl goes
    // from {26, 19} to her path's first point, {25, 19}, while the preacher's {21, 17} is final
    // and gets no further shift.
    void addStrollers(std::vector<NPCDefinition> strollers) {
        for (NPCDefinition& person : strollers) {
            // These two keep clear of the statue, and the preacher has all but worn himself out.
            if (person.myName == "pinkGirl") person.tile = person.path.front();
            if (person.myName == "priestMessage") {
                person.tile = {21, 17};
                person.timeAnimation = 80'000;
            }
            newNPC(person);
        }
    }

    void listenToChatter() {
        for (const std::string name : chatterers) {
            // `try_emplace` leaves a 1 from an earlier visit alone, so what was heard then still
            // counts.
            game.edit<StudioLevel>().listChatter.try_emplace(name, 0);
            afterDialog(name, [=, this] { noteChat(name); });
        }
    }

    void noteChat(const std::string& name) {
        game.edit<StudioLevel>().listChatter[name] = 1;
        // The last of the eleven may be any of them, so the whole list is checked after each talk.
        if (std::ranges::all_of(chatterers, [this](const char* each) { return progress().hasHeard(each); }))
            game.achievements.unlock("achievementChitChatter");
    }

    void addStatue() {
        _statue = newNPC({.myName = progress().witchHasTalked ? "statueD2" : "statue",
                          .url = "general_statue.png",
                          .tile = {23, 17},
                          .timeAnimation = wakingTime});
        afterDialog("statueD2", [this] { game.flow.gotoInnerGameScene("innergame.circles"); });
        afterDialog("general", [this] { manager.finishLevel("studio"); });
        // Comes last because `wakeGeneral` renames and animates `_statue`, which must exist by
        // then.
        if (game.record<MinigameProgress>().circlesCompleted) wakeGeneral();
    }

    void wakeGeneral() {
        _statue->myName = "general";
        _statue->animation("StatueToHuman");
        game.stage.play(sounds + "change.mp3", {.loops = 4});
        timeline.after(speechDelay, [this] {
            game.stage.play(sounds + "success.mp3");
            // A hero who went up to him first is already hearing him out.
            if (dialogs.currentName() != "general") dialogs.show("general");
            game.achievements.unlock("achievementStatuesLiberty");
        });
    }

    void addFortuneTeller() {
        // The furthest progress wins: `witchHasTalked` is tested first, because
        // `musicianHasTalked` is still true by then. Plain `witch` has no follow-up here.
        const char* name = progress().witchHasTalked ? "witchD" : progress().musicianHasTalked ? "witchD1" : "witch";
        const auto witch = newNPC({name, "witch.png", {15, 23}, facingRight});
        afterDialog("witchD", [this] { recite({}); });
        afterDialog("witchD1", [this] { recite([this] { dialogs.show("witchD2"); }); });
        // The statue is made after her in `loadMap`, but the callback reads `_statue` only when
        // the talk ends, so that order holds. Both renames take effect without a reload, in step
        // with the flag.
        afterDialog("witchD2", [=, this] {
            game.edit<StudioLevel>().witchHasTalked = true;
            _statue->myName = "statueD2";
            witch->myName = "witchD";
        });
    }

    /// The hero stands and listens: the A button would only have her start again.
    void recite(Action then) {
        player->disableDpad();
        game.hud.showCaptionChain({.chain = riddle(), .filterTouch = true, .callback = [this, then = std::move(then)] {
                                       // The pad comes back before `then` opens the next
                                       // conversation. An empty `then`, as after `witchD`, just
                                       // ends the recital.
                                       if (player) player->enableDpad();
                                       if (then) then();
                                   }});
    }

    void setUpQuiz() {
        afterDialog("questionsIntro", [this] {
            player->disableDpad();
            askQuestion();
        });
        // The boxes appear when the question's conversation ends. By then `draw` has chosen the
        // question, so `answers()` gives the matching labels.
        for (int question = 1; question <= Quiz::questionCount; ++question)
            afterDialog(Quiz::dialogOf(question), [this] { createQuestions(); });
        afterDialog("questionsFinal", [this] { enterHouse(); });
    }

    void askQuestion() { dialogs.show(Quiz::dialogOf(_quiz.draw(game.random))); }

    void createQuestions() {
        _answers = add<DisplayGroup>();
        for (int choice = 0; choice < Quiz::answerCount; ++choice) {
            const auto box = addAnswerBox(choice);
            _answers->timeline().after(armingDelay, [=, this] {
                box->onTouch([=, this](const TouchEvent&) {
                    // Takes the focus while the box is still on display: `answer` removes the
                    // whole group.
                    box->takeTouchFocus();
                    answer(choice);
                    return true;
                });
            });
        }
    }

    Ref<DisplayObject> addAnswerBox(int choice) {
        const Box& screen = game.device.screen;
        // The centers lie at 15, 35, 55 and 75 percent of the screen's height for choices 0 to 3.
        const Point center{screen.center().x, screen.y + screen.height * (0.15 + 0.2 * choice)};
        const auto box = _answers->add<RoundedRect>(Box::around(center, 250, 40), 10, Color{0, 0, 0.4, 0.5});
        _answers->insert(game.ui.newTextBox({.set_name = "InnerGame",
                                             .text = _quiz.answers()[choice],
                                             .x = center.x - 0.4 * box->width,
                                             .y = center.y - 0.4 * box->height,
                                             .width = 250,
                                             .height = 50,
                                             .size = 16,
                                             .color = white}));
        return box;
    }

    void answer(int choice) {
        // Out before anything else, so that no second box can be touched for the same question.
        _answers.remove();
        const Quiz::Verdict verdict = _quiz.answer(choice);
        if (verdict == Quiz::Verdict::wrong) {
            game.stage.play(game.stage.errorSound);
            player->enableDpad();
            return dialogs.show("wrong");
        }
        game.stage.play(sounds + "beep.mp3");
        // The pad stays off between questions; only the two ways out of the quiz, a wrong answer
        // and a pass, turn it back on.
        if (verdict == Quiz::Verdict::right) return askQuestion();
        game.edit<StudioLevel>().musicianPuzzle = true;
        player->enableDpad();
        dialogs.show("questionsFinal");
    }

    /// Not reset with the map: a run of right answers goes on at the next visit, until a new game.
    Quiz _quiz;
    Ref<DisplayGroup> _answers;
    Ref<NPC> _statue;
};

const RegisterMap<StudioCastleTown> registered{"innergame.studio.castletown"};

}
}
