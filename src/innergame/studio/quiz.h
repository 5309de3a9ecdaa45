#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/random.h"

namespace nightfolio::innergame {

/// The questions that the musician's door asks about the town. Three right answers in a row open it.
class Quiz {
public:
    static constexpr int questionCount = 9;
    static constexpr int answerCount = 4;

    enum class Verdict { wrong, right, passed };

    /// The conversation that asks a question, counted from 1.
    static std::string dialogOf(int question) { return "question" + std::to_string(question); }

    /// Gives the next question. None comes again until all have been asked, or one has been answered wrongly.
    int draw(platform::Random& random);
    const std::array<const char*, answerCount>& answers() const;
    Verdict answer(int choice);

private:
    std::vector<int> _pool;
    int _question = 1;
    int _streak = 0;
};

}
