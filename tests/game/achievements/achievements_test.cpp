/*
 * Checks when an unlocked achievement is reported to a store, and when it is reported again.
 * ScriptedStore plays both sides that Achievements talks to: it is the service that receives the
 * requests, and its set is the record behind holds and add. Callbacks wait in a queue and are
 * answered oldest first, so a test decides the outcome of each step by the order of its answers.
 */
#include "game/achievements/achievements.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "game/achievements/catalogue.h"
#include "platform/services/game_services.h"

namespace nightfolio {
namespace {

constexpr const char* fool = "achievementTheFool";
const platform::ServiceAnswer success{.hasData = true};
const platform::ServiceAnswer failure{.errorCode = 2, .errorMessage = "cancelled"};

/// A store that answers when and how the test tells it to.
struct ScriptedStore final : platform::GameServices {
    explicit ScriptedStore(std::string_view name)
        : achievements(*this, name,
                       {.holds = [this](const std::string& identifier) { return record.contains(identifier); },
                        .add = [this](const std::string& identifier) { record.insert(identifier); }}) {
        achievements.initialize();
    }

    void signIn(OnAnswer onAnswer) override { waiting.push_back(std::move(onAnswer)); }
    void logIn(OnAnswer onAnswer) override { waiting.push_back(std::move(onAnswer)); }
    bool isSignedIn() const override { return isReady; }
    void reportAchievement(const std::string& identifier, OnAnswer onAnswer) override {
        reports.push_back(identifier);
        if (onAnswer) waiting.push_back(std::move(onAnswer));
    }
    void showAchievementsPanel() override {}

    void answer(const platform::ServiceAnswer& answer) {
        ASSERT_FALSE(waiting.empty());
        // The callback runs before it is removed, and it may queue the next request as it does.
        // Adding to the end of a deque leaves references to its elements valid.
        waiting.front()(answer);
        waiting.pop_front();
    }

    std::deque<OnAnswer> waiting;
    std::vector<std::string> reports;
    std::set<std::string> record;
    bool isReady = false;
    // Declared last, so that the queue, the record and the flag exist before it is built around
    // them, and outlive it.
    Achievements achievements;
};

TEST(Achievements, NothingIsReportedUntilEveryStepOfTheSignInHasSucceeded) {
    struct Case {
        const char* store;
        std::vector<platform::ServiceAnswer> answers;
        size_t reports;
    };
    // Apple needs one success and Google two in a row. For Amazon a success is not enough, as
    // isReady stays false here.
    for (const Case& each : std::vector<Case>{{"apple", {}, 0},
                                              {"apple", {failure}, 0},
                                              {"apple", {success}, 1},
                                              {"google", {failure}, 0},
                                              {"google", {success}, 0},
                                              {"google", {success, failure}, 0},
                                              {"google", {success, success}, 1},
                                              {"amazon", {success}, 0},
                                              {"none", {}, 0}}) {
        ScriptedStore store(each.store);
        for (const auto& answer : each.answers) store.answer(answer);
        store.achievements.unlock(fool);
        EXPECT_EQ(store.reports.size(), each.reports) << each.store << " after " << each.answers.size() << " answers";
    }
}

TEST(Achievements, AReportIsRepeatedOnlyUntilItIsConfirmed) {
    ScriptedStore store("apple");
    store.answer(success);
    store.achievements.unlock("achievementUnheardOf");
    store.achievements.unlock(fool);
    store.answer(failure);
    store.achievements.unlock(fool);
    store.answer(success);
    store.achievements.unlock(fool);
    // The first report fails, so the second unlock repeats it; that one succeeds, so the third
    // adds nothing. The unknown name is not reported at all.
    EXPECT_EQ(store.reports, std::vector(2, achievementIdentifier(fool)));
}

TEST(Achievements, AmazonHearsEveryReportOnceItIsReady) {
    ScriptedStore store("amazon");
    store.isReady = true;
    store.achievements.unlock(fool);
    store.achievements.unlock(fool);
    EXPECT_EQ(store.reports.size(), 2);
    // With the record empty, holds still says no at the second unlock, and that one is reported
    // too.
    EXPECT_TRUE(store.record.empty());
}

}
}
