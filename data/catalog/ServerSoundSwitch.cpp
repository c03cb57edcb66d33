/*
 * Forwards the sound port's question to the server settings singleton, asked anew at each call.
 */
#include "data/catalog/ServerSoundSwitch.h"

#include "data/server/ServerSettings.h"

namespace sniper::data {

bool ServerSoundSwitch::IsSoundDisabled() const { return ServerSettings::GetInstance().IsSoundDisabled(); }

}  // namespace sniper::data
