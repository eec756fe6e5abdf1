#pragma once

// The numbers are those of the settings file.
enum class NullableBool { Null = 0, True = 1, False = 2 };
