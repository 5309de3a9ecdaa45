/*
 * Draws a row for each message from the phone's list, or a notice when there is none. A tap on a
 * row's bar opens that message.
 */
#include "scene/cellphone/message_scene.h"

namespace nightfolio {
namespace {

constexpr double firstRowTop = 69;
// The bars are 47 high, which leaves a gap of 2. The third row starts at 69 + 2 * 49 = 167.
constexpr double rowPitch = 49;

/// Every message received, the oldest at the top.
class MessageList final : public MessageScene {
    using MessageScene::MessageScene;

    void onCreate() override {
        addPage("Messaging");
        if (game.phone.getSMSList().empty()) addBody("You have no messages");
        double top = firstRowTop;
        for (const SMS& sms : game.phone.getSMSList()) {
            addRow(sms, top);
            top += rowPitch;
        }
        addHomeButton();
    }

    void addRow(const SMS& sms, double top) {
        // The row keeps its own copy of the message for the tap.
        addPicture(image("sms/message_bar.png"), {0, top, 570, 47}, [this, sms] { game.phone.openSMS(sms); });
        addText(game.phone.describeCaller(sms.caller), {67, top + 3, 350, 400}, 13, ink);
        addText(sms.text, {67, top + 24, 350, 400}, 10, {0.85, 1, 1});
        if (sms.attachment) addPicture(image("sms/attachment.png"), {433, top + 5, 37, 39});
    }
};

const RegisterScene<MessageList> registered{"scene.cellphone.sms_list"};

}
}
