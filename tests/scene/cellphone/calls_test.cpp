/*
 * Plays phone calls and text messages through the screens that a player touches, and checks
 * ringing, answering, restarts and the order in which they come. A call or message is started on
 * the phone directly; then the walkthrough helpers answer or read it, and the tests look at the
 * scene, the drawn texts and the game's state. The last test leaves the screens aside and writes
 * altered save files.
 */
#include "scene/cellphone/phone_fixture.h"

namespace nightfolio {
namespace {

using namespace walkthrough;

class Calls : public WithPhone {
protected:
    // Counts channels, not calls: each comparison adds 0 or 1, so a ring sounding on two channels
    // gives 2. Channels are numbered from 1, hence the inclusive upper bound.
    int ringsSounding() const {
        int rings = 0;
        for (int channel = 1; channel <= platform::AudioMixer::channelCount; ++channel)
            rings += driver.platform().mixer.playingOn(channel).ends_with("cellphone_ring.mp3");
        return rings;
    }
    bool isTabLit() const { return player.findPicture("hud/phone_light.jpg").has_value(); }

    const Call hire{.name = "ray.hire", .caller = "Dov"};
    const SMS warning{"conference.rooftop", "Anon-Rooftop", "Leave now"};
    const SMS report{"mental.coroner", "Zorev", "Look at this",
                     SMS::Attachment{"assets/images/game/hospital/mental/lab/sms/small_note.png",
                                     "assets/images/game/hospital/mental/lab/sms/big_note.jpg"}};
};

TEST_F(Calls, AreAnsweredFromTheTabTalkedThroughAndHungUp) {
    phone().startCall(hire);
    // Starting a call that is already ringing must not take a second channel for the ring.
    phone().startCall(hire);
    EXPECT_EQ(ringsSounding(), 1);
    EXPECT_TRUE(isTabLit());

    openPhone(player);
    EXPECT_TRUE(player.findText("UNKNOWN") && player.findText("555-4125"));
    player.touchPicture("answer_button.png");
    EXPECT_EQ(ringsSounding(), 0);
    EXPECT_TRUE(player.findText("Dov Rivaz") && player.findText("ACTIVE CALL"));

    for (auto asked = player.readToQuestions(); !asked.empty(); asked = player.readToQuestions())
        player.ask(asked.front().name);
    player.wait(2500);
    // The end comes with a delay: after 2.5 s there is neither a way back nor the notice, so the
    // back key waits for the notice.
    EXPECT_FALSE(player.findPicture("back_icon.png") || player.findText("CALL ENDED"));
    player.waitUntil([&] { return player.findText("CALL ENDED").has_value(); }, "the call to end", 1500);
    player.pressBack();

    EXPECT_EQ(player.scene(), room);
    EXPECT_TRUE(game().state.isSet("call.end.ray.hire"));
    EXPECT_FALSE(phone().hasActiveCall() || isTabLit());
    EXPECT_EQ(driver.missing(), std::set<std::string>{});
}

TEST_F(Calls, RingOnAndResumeAfterARestart) {
    phone().startCall(hire);
    restartAndContinue();
    EXPECT_EQ(ringsSounding(), 1);

    openPhone(player);
    player.touchPicture("answer_button.png");
    restartAndContinue();
    EXPECT_EQ(player.scene(), "cellphone.active");
    answerCall(player);
    EXPECT_EQ(player.scene(), room);
}

TEST_F(Calls, OnTheSpeakerReturnToTheSceneAndStayActive) {
    phone().startCall({.name = "zorev.mental", .caller = "Zorev", .isSpeaker = true});
    answerCall(player);
    EXPECT_EQ(player.scene(), room);

    restartAndContinue();
    EXPECT_EQ(player.scene(), room);
    EXPECT_TRUE(phone().isActiveCall("zorev.mental"));
    openPhone(player);
    // A call on the speaker leaves the phone free: it opens at its home screen although the call
    // is still active.
    EXPECT_EQ(player.scene(), "cellphone.home");
}

TEST_F(Calls, ComeBeforeAnUnreadMessage) {
    phone().startSMS(warning);
    phone().startCall(hire);
    answerCall(player);
    EXPECT_FALSE(phone().hasReadSMS(warning.name));

    openPhone(player);
    EXPECT_TRUE(player.findText("From: 555-5641") && player.findText(warning.text));
    EXPECT_TRUE(phone().hasReadSMS(warning.name));
}

TEST_F(Calls, MessagesArriveOnceAndCanBeReadAgainFromTheList) {
    phone().addContact("zorev");
    for (const SMS& sms : {warning, report}) {
        phone().startSMS(sms);
        player.wait(300);
        EXPECT_TRUE(isTabLit());
        readMessage(player);
        phone().startSMS(sms);
        EXPECT_FALSE(phone().hasIncomingSMS() || isTabLit());
    }
    restartAndContinue();
    EXPECT_EQ(phone().getSMSList().size(), 2U);

    openApp(player, "messages");
    EXPECT_LT(player.findText("555-5641").value().y, player.findText("Zorev").value().y);
    // This has to open the report rather than the warning, as the attachment touched next belongs
    // to the report.
    player.touchPicture("message_bar.png");
    player.touchPicture("small_note.png");
    EXPECT_TRUE(player.findPicture("big_note.jpg"));
    player.pressBack();
    EXPECT_TRUE(player.findText("From: Zorev"));
    EXPECT_EQ(driver.missing(), std::set<std::string>{});
}

TEST_F(Calls, ASaveThatNamesAnUnknownContactOrPlaceCannotBePlayed) {
    // Lays the given members over a fresh copy of the running game's record, so a bad value from
    // one case does not carry over into the next. With "currentPlace": "moon", that field is
    // replaced and the others keep their values.
    const auto isPlayableWith = [&](const std::string& member) {
        Json::Object record = game().edit().toJson().members();
        const Json change = Json::decode("{" + member + "}").value();
        for (const auto& [key, value] : change.members()) record[key] = value;
        EXPECT_TRUE(driver.platform().documents.writeFileAsJson(record, "game.json"));
        return game().hasSavedGame();
    };
    // This case must be playable, to show that a refusal below comes from the member and not from
    // the altering. Contacts go by key and callers by name: "ray" and "Dov" are right here, while
    // "Dov" among the contacts is refused.
    EXPECT_TRUE(isPlayableWith(R"("contacts": ["ray"], "incomingCall": {"name": "ray.hire", "caller": "Dov"})"));
    for (const char* member : {
             R"("contacts": ["Dov"])",
             R"("incomingCall": {"name": "ray.hire", "caller": "Nobody"})",
             R"("activeCall": {"name": "no.such.talk", "caller": "Dov"})",
             R"("incomingSMS": {"name": "a", "text": "b"})",
             R"("smsList": [{"name": "a", "caller": "Nobody", "text": "b"}])",
             R"("places": ["apartment", "moon"])",
             R"("currentPlace": "moon")",
             R"("travelPlaceName": "moon")",
         }) {
        EXPECT_FALSE(isPlayableWith(member)) << member;
    }
}

}
}
