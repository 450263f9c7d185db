#pragma once

namespace Module1
{

// The application's title, which every message box carries.
constexpr char ApplicationTitle[] = "Tovrin 2.2";

} // namespace Module1
