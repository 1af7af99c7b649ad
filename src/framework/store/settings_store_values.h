// Reading a stored value as another type than it was written with (a key set as int and read
// as float, or a string holding a number), so a changed caller never crashes on an old store.
#pragma once

#include <string>

#include "framework/store/settings_store.h"

namespace fw {

// Each returns def when the value cannot stand for the asked type (a non-numeric string read
// as a number, a float outside int range).
bool storeValueAsBool(const StoreValue& value, bool def);
int storeValueAsInt(const StoreValue& value, int def);
float storeValueAsFloat(const StoreValue& value, float def);
std::string storeValueAsString(const StoreValue& value);

}  // namespace fw
