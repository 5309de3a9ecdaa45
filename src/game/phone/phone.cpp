/*
 * Moves calls and messages through the saved record and turns them into ringing, a tab alert and
 * scene changes. A call passes from incomingCall to activeCall when answered and is cleared by
 * hangUp; a message goes into smsList on delivery and stays there once read. Flags named after the
 * call or message are set at each step, so that questions about the past don't depend on the
 * record's current entries.
 */
#include "game/phone/phone.h"

#include "game/contacts/contacts.h"
#include "game/flow.h"
#include "game/game.h"
#include "game/hud.h"
#include "game/phone/phone_tab.h"
#include "game/stage/stage.h"
#include "game/ui/ui.h"
#include "platform/platform.h"

namespace nightfolio {
namespace {

constexpr const char* ringSound = "assets/sounds/game/cellphone_ring.mp3";
constexpr const char* messageSound = "assets/sounds/game/cellphone_sms.mp3";
constexpr const char* openSound = "assets/sounds/game/cellphone_open.mp3";
constexpr float ringVolume = 0.5F;
constexpr double slideTime = 300;

}

Phone::Phone(Game& game)
    : _game(game), _tab(game.ui.tabLayer().add<PhoneTab>(game.random.fork(), [this] { open(); })) {}

// With the name "zorev.devove" and no dialogName, the dialog is "zorev.devove" too and the flag is
// "call.incoming.zorev.devove". If a call is ringing already, refresh() lets that sound run on for
// the new one.
void Phone::startCall(Call call) {
    require(!call.name.empty() && contacts::find(call.caller), "A call needs a name and a caller");
    if (call.dialogName.empty()) call.dialogName = call.name;
    // Set before the move below, after which call.name can't be relied on.
    _game.state.set("call.incoming." + call.name);
    _game.edit<PhoneRecord>().incomingCall = std::move(call);
    refresh();
    alert();
}

// A ringing call goes before an unread message, which then stays unread until the next pickUp().
void Phone::pickUp() {
    _tab->stopAlert();
    if (hasIncomingCall()) return answer();
    if (!hasIncomingSMS()) return;
    // The name is read from the record, so the flag has to be set before the reset.
    _game.state.set("sms.read." + getIncomingSMS()->name);
    _game.edit<PhoneRecord>().incomingSMS.reset();
}

// Needs an incoming call, since the optional is dereferenced unchecked. The exchange empties
// incomingCall as it takes the call out, so hasIncomingCall() is false from here on and refresh()
// can't start the ring again.
void Phone::answer() {
    suspend();
    const Call call = *std::exchange(_game.edit<PhoneRecord>().incomingCall, std::nullopt);
    addContact(std::string(contacts::get(call.caller).name));
    _game.edit<PhoneRecord>().activeCall = call;
    _game.state.set("call.active." + call.name);
    // A speaker call returns to the game scene, or changes no scene if the phone's screens aren't
    // open.
    call.isSpeaker ? close() : _game.flow.gotoScene("cellphone.active");
}

void Phone::hangUp() {
    if (hasActiveCall()) {
        _game.state.set("call.end." + getActiveCall()->name);
        _game.edit<PhoneRecord>().activeCall.reset();
    }
    close();
}

void Phone::startSMS(const SMS& sms) {
    require(!sms.name.empty() && contacts::find(sms.caller) && !sms.text.empty(),
            "A message needs a name, a caller and a text");
    // The flag set just below makes a second delivery of the same name do nothing, even after the
    // message was read.
    if (hasReceivedSMS(sms.name)) return;
    _game.state.set("sms.incoming." + sms.name);
    auto& record = _game.edit<PhoneRecord>();
    // incomingSMS is a copy of the new list entry, so resetting it in pickUp() leaves smsList
    // whole. A later message takes over incomingSMS, while the earlier one remains in the list.
    record.incomingSMS = record.smsList.emplace_back(sms);
    _game.stage.play(messageSound);
    alert();
}

void Phone::drop() {
    _game.edit().hasMobilePhone = false;
}

void Phone::addContact(const std::string& name) {
    if (!hasContact(name)) _game.edit<PhoneRecord>().contacts.push_back(name);
}

bool Phone::hasContact(std::string_view name) const {
    return std::ranges::count(_game.record<PhoneRecord>().contacts, name) > 0;
}

// Takes the contact's key, but the contact list holds names, hence the lookup first.
std::string Phone::describeCaller(const std::string& caller) const {
    const Contact& contact = contacts::get(caller);
    return std::string(hasContact(contact.name) ? contact.displayName : contact.number);
}

const std::optional<Call>& Phone::getIncomingCall() const {
    return _game.record<PhoneRecord>().incomingCall;
}

const std::optional<Call>& Phone::getActiveCall() const {
    return _game.record<PhoneRecord>().activeCall;
}

bool Phone::hasPickedUpCall(const std::string& name) const {
    return _game.state.isSet("call.active." + name);
}

const std::optional<SMS>& Phone::getIncomingSMS() const {
    return _game.record<PhoneRecord>().incomingSMS;
}

bool Phone::hasReceivedSMS(const std::string& name) const {
    return _game.state.isSet("sms.incoming." + name);
}

bool Phone::hasReadSMS(const std::string& name) const {
    return _game.state.isSet("sms.read." + name);
}

const std::vector<SMS>& Phone::getSMSList() const {
    return _game.record<PhoneRecord>().smsList;
}

// The tab must be made visible first, because alert() does nothing for a hidden one.
void Phone::show() {
    _tab->slideIn();
    alert();
}

void Phone::alert() {
    // The condition is asked again after a shake, not fixed now: a call keeps the tab shaking
    // until it is answered, a message alone shakes it once.
    if (isVisible() && (hasIncomingCall() || hasIncomingSMS())) _tab->startAlert([this] { return hasIncomingCall(); });
}

void Phone::hide() {
    _tab->isVisible = false;
    _tab->stopAlert();
}

bool Phone::isVisible() const {
    return _tab->isVisible;
}

// The order sets the priority: ringing call, unread message, call on the handset, home screen.
// During a speaker call hasHandsetCall() is false, so the phone opens on the home screen.
void Phone::open(bool quiet) {
    Flow& flow = _game.flow;
    if (!_game.record().hasMobilePhone) return flow.gotoMainMenu(quiet);
    _game.hud.hide();
    if (hasIncomingCall()) return flow.gotoScene("cellphone.incoming", Effect::coverFromBottom, slideTime);
    if (hasIncomingSMS()) return openSMS(*getIncomingSMS());
    if (hasHandsetCall()) return flow.gotoScene("cellphone.active", Effect::coverFromBottom, slideTime);
    if (!quiet) _game.stage.play(openSound);
    flow.gotoScene("cellphone.home", quiet ? Effect::none : Effect::coverFromBottom, slideTime);
}

void Phone::openSMS(const SMS& sms) {
    _game.flow.gotoScene("cellphone.sms", {isOpen() ? Effect::none : Effect::coverFromBottom, slideTime, sms});
}

void Phone::close() {
    // Lets answer() and hangUp() call this from a game scene without a sound or a transition.
    if (!isOpen()) return;
    _game.stage.play(openSound);
    _game.flow.gotoGameScene(_game.record().currentScene, Effect::pushDown, slideTime);
}

bool Phone::isOpen() const {
    return _game.platform.scenes.currentSceneName().starts_with("scene.cellphone");
}

void Phone::refresh() {
    // While muted, play() gives no channel, so a later refresh() tries again.
    if (!hasIncomingCall() || isRingSounding()) return;
    _ringChannel = _game.stage.play(ringSound, {.loops = loopForever, .volume = ringVolume});
}

void Phone::suspend() {
    // Stops the channel just when it still carries the ring, so as not to cut off another sound
    // that has since been given it.
    if (isRingSounding()) _game.stage.stop(_ringChannel);
    _ringChannel.reset();
}

/// The ring may have been stopped from outside, and its channel given to another sound since.
bool Phone::isRingSounding() const {
    return _ringChannel && _game.platform.mixer.playingOn(*_ringChannel) == ringSound;
}

}
