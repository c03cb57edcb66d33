/*
 * Refuses conversion to a type known only at run time, by throwing.
 */
#include "core/utility/JsonHelper.h"

namespace sniper::core {

void JsonHelper::ToObject(std::type_index /*type*/, std::string_view /*text*/) {
  throw JsonNotSupportedError(kRuntimeTypeNotSupported);
}

}  // namespace sniper::core
