#pragma once

#include "game/phone/phone_record.h"
#include "game/types.h"
#include "platform/audio/sound.h"

namespace nightfolio {

class Game;
class PhoneTab;

/// The detective's phone: its calls and messages, its tab, and the way into and out of its screens.
class Phone {
public:
    explicit Phone(Game& game);

    /// `startCall({.name = "zorev.devove", .caller = "Zorev"})`. It takes the place of any call that is ringing.
    void startCall(Call call);
    /// Answers the ringing call, or else marks the unread message as read: both are what the phone was opened on,
    /// taken up. It does not open the message screen, which calls it as it shows the message.
    void pickUp();
    void hangUp();
    /// A message is delivered once, however often a scene asks.
    void startSMS(const SMS& sms);
    void drop();

    /// By the contact's name, not its key.
    void addContact(const std::string& name);
    bool hasContact(std::string_view name) const;
    /// A known contact's display name, or else the number.
    std::string describeCaller(const std::string& caller) const;

    bool hasIncomingCall() const { return getIncomingCall().has_value(); }
    bool isIncomingCall(std::string_view name) const { return hasIncomingCall() && getIncomingCall()->name == name; }
    const std::optional<Call>& getIncomingCall() const;
    bool hasActiveCall() const { return getActiveCall().has_value(); }
    bool isActiveCall(std::string_view name) const { return hasActiveCall() && getActiveCall()->name == name; }
    const std::optional<Call>& getActiveCall() const;
    /// Whether a call is under way that is not a speaker call.
    bool hasHandsetCall() const { return hasActiveCall() && !getActiveCall()->isSpeaker; }
    bool hasPickedUpCall(const std::string& name) const;

    bool hasIncomingSMS() const { return getIncomingSMS().has_value(); }
    const std::optional<SMS>& getIncomingSMS() const;
    bool hasReceivedSMS(const std::string& name) const;
    bool hasReadSMS(const std::string& name) const;
    const std::vector<SMS>& getSMSList() const;

    /// The tab.
    void show();
    void hide();
    bool isVisible() const;

    /// Opens on the screen that needs attention.
    void open(bool quiet = false);
    void openQuiet() { open(true); }
    void openSMS(const SMS& sms);
    /// Back to the current game scene.
    void close();
    bool isOpen() const;

    /// Starts the ringing if a call is waiting and nothing rings.
    void refresh();
    /// Stops the ringing.
    void suspend();

private:
    void answer();
    void alert();
    bool isRingSounding() const;

    Game& _game;
    Ref<PhoneTab> _tab;
    platform::Channel _ringChannel;
};

}
