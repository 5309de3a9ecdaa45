/*
 * Fills the screen with the large file of a message's attachment, and leads back to that message.
 */
#include "scene/cellphone/message_scene.h"

namespace nightfolio {
namespace {

/// A message's picture at full size.
class Attachment final : public MessageScene {
    using MessageScene::MessageScene;

    void onCreate() override {
        const SMS sms = message();
        require(sms.attachment.has_value(), "The message has no attachment");
        addBackground(sms.attachment->largeFile);
        // Reopens this very message, so the handler holds its own copy of it.
        addBackButton([this, sms] { game.phone.openSMS(sms); });
    }
};

const RegisterScene<Attachment> registered{"scene.cellphone.sms_attachment"};

}
}
