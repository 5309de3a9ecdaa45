/*
 * Registers InnerGameManager as a scene; the behaviour lies in that class.
 */
#include "innergame/manager.h"

namespace nightfolio::innergame {
namespace {

const RegisterScene<InnerGameManager> registered{"scene.innergame.game"};

}
}
