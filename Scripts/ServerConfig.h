#pragma once

#include <string_view>

/// The local-server settings, shared by all three clients.
namespace kav::ServerConfig {

inline constexpr bool USE_LOCAL_SERVER = false;
inline constexpr std::string_view LOCAL_SERVER_LIST = "Kav Local:127.0.0.1:14445:0,0,0";
inline constexpr int LOCAL_DEFAULT_PORT = 14445;

} // namespace kav::ServerConfig
