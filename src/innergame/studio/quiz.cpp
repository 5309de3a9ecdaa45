/*
 * Draws questions and judges answers for the door quiz. `draw` must come before `answers` and
 * `answer`, which both work on the question it stored.
 */
#include "innergame/studio/quiz.h"

namespace nightfolio::innergame {
namespace {

constexpr int streakToPass = 3;

// The order matters: a to d stand for 0 to 3, the box number that `answer` compares.
enum Choice { a, b, c, d };

struct Answers {
    std::array<const char*, Quiz::answerCount> labels;
    Choice right;
};

// Question n sits at index n - 1, so the rows must keep the order of the numbered conversations.
constexpr std::array<Answers, Quiz::questionCount> answersByQuestion{{
    {{"a) None", "b) Two", "c) Three", "d) Four"}, d},
    {{"a) A water lilly", "b) An orchid", "c) A carnation", "d) A tulip"}, b},
    {{"a) Central America", "b) South America", "c) Middle Earth", "d) Australia"}, a},
    {{"a) Her dog", "b) Her amulet", "c) Her cat", "d) Her locket"}, c},
    {{"a) He drowned", "b) He got married", "c) He was arrestedt", "d) He exploded"}, d},
    {{"a) Infinity", "b) 2.718", "c) -1/12", "d) 3.14"}, c},
    {{"a) Four", "b) Two", "c) Three", "d) Five"}, a},
    {{"a) Blue", "b) Yellow", "c) Purple", "d) Red"}, d},
    {{"a) Black", "b) Gray", "c) White", "d) Brown"}, b},
}};

}

int Quiz::draw(platform::Random& random) {
    if (_pool.empty()) {
        for (int question = 1; question <= questionCount; ++question) _pool.push_back(question);
    }
    _question = random.pick(_pool);
    std::erase(_pool, _question);
    return _question;
}

const std::array<const char*, Quiz::answerCount>& Quiz::answers() const {
    return answersByQuestion[_question - 1].labels;
}

// Both a pass and a wrong answer reset everything, pool included, so any question may come again.
Quiz::Verdict Quiz::answer(int choice) {
    const bool isRight = choice == answersByQuestion[_question - 1].right;
    // `&&` counts only right answers: streaks of 1 and 2 return here, while the third fails 3 < 3
    // and falls through as a pass.
    if (isRight && ++_streak < streakToPass) return Verdict::right;
    *this = {};
    return isRight ? Verdict::passed : Verdict::wrong;
}

}
