/*
 * Describes the phone's saved data to Fields, key by key, together with the checks each value must
 * pass. PhoneRecord hands its calls and messages on as fields of their own, and both share the
 * check of name and caller.
 */
#include "game/phone/phone_record.h"

#include <algorithm>

#include "game/chat/dialog.h"
#include "game/contacts/contacts.h"
#include "game/state/fields.h"

namespace nightfolio {
namespace {

// The caller is looked up by key, unlike the names in PhoneRecord's contacts.
void nameAndCaller(Fields& field, std::string& name, std::string& caller) {
    field("name", name);
    field.check(!name.empty(), "name is missing");
    field("caller", caller);
    field.check(contacts::find(caller) != nullptr, "caller is not a contact");
}

}

void Call::fields(Fields& field) {
    nameAndCaller(field, name, caller);
    field("dialogName", dialogName);
    // Filled in before the check, which therefore tests the final name: a call "zorev.devove"
    // without a dialogName needs the module "dialog.zorev.devove". A speaker call is exempt from
    // that.
    if (dialogName.empty()) dialogName = name;
    field("isSpeaker", isSpeaker);
    field.check(isSpeaker || DialogScripts::isModuleAvailable("dialog." + dialogName),
                "dialogName is not a conversation");
}

void SMS::Attachment::fields(Fields& field) {
    field("smallFile", smallFile);
    field("largeFile", largeFile);
    field.check(!smallFile.empty() && !largeFile.empty(), "a picture is missing");
}

void SMS::fields(Fields& field) {
    nameAndCaller(field, name, caller);
    field("text", text);
    field("attachment", attachment);
}

void PhoneRecord::fields(Fields& field) {
    field("contacts", contacts);
    // These are names, not keys, so they are compared with Contact::name instead of going through
    // contacts::find().
    for (const std::string& name : contacts)
        field.check(std::ranges::count(contacts::list(), name, &Contact::name) > 0, name + " is not a contact");
    field("incomingCall", incomingCall);
    field("activeCall", activeCall);
    field("incomingSMS", incomingSMS);
    field("smsList", smsList);
}

}
