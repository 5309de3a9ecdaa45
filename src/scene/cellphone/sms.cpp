/*
 * Lays out one message, moving the text down when there is a picture, and links to the full-size
 * picture and the list.
 */
#include "scene/cellphone/message_scene.h"

namespace nightfolio {
namespace {

/// One message, under its picture if it has one.
class Message final : public MessageScene {
    using MessageScene::MessageScene;

    void onCreate() override {
        const SMS sms = message();
        addPage("Text Message");
        addText("From: " + game.phone.describeCaller(sms.caller), {230, 23, 300, 25}, 12, ink);
        if (sms.attachment) {
            // The message is captured by value, because the local one ends with onCreate, and
            // passed on so that the next screen shows the same one.
            addPicture(sms.attachment->smallFile, {67, 58, 144, 179},
                       [this, sms] { game.flow.gotoScene("cellphone.sms_attachment", {.params = sms}); });
            addBody(sms.text, 252);
        } else {
            addBody(sms.text);
        }
        addBackButton([this] { game.flow.gotoScene("cellphone.sms_list"); });
    }
};

const RegisterScene<Message> registered{"scene.cellphone.sms"};

}
}
