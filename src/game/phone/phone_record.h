#pragma once

#include <optional>
#include <string>
#include <vector>

namespace nightfolio {

class Fields;

struct Call {
    std::string name;
    std::string caller;  ///< A contact's key.
    /// The conversation that runs once it is answered: by default the one of the call's name.
    std::string dialogName;
    /// Its talk goes on in the game scene, and it is never hung up.
    bool isSpeaker = false;

    void fields(Fields& field);
};

struct SMS {
    struct Attachment {
        std::string smallFile;  ///< Shown inside the message, 144 by 179.
        std::string largeFile;

        void fields(Fields& field);
    };

    std::string name;
    std::string caller;  ///< A contact's key.
    std::string text;
    std::optional<Attachment> attachment;

    void fields(Fields& field);
};

/// The phone's part of the saved record.
struct PhoneRecord {
    std::vector<std::string> contacts;  ///< Names, not keys.
    std::optional<Call> incomingCall;
    std::optional<Call> activeCall;
    std::optional<SMS> incomingSMS;
    std::vector<SMS> smsList;

    void fields(Fields& field);
};

}
