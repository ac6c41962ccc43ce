# What an operator chooses for a build. Each value reaches the code through Scripts/BuildSettings.h.in.

set(KAV_PLATFORM "pc" CACHE STRING "The platform the program behaves as: pc or phone")
set_property(CACHE KAV_PLATFORM PROPERTY STRINGS pc phone)
if(NOT KAV_PLATFORM MATCHES "^(pc|phone)$")
    message(FATAL_ERROR "KAV_PLATFORM must be pc or phone")
endif()

set(KAV_SERVER_LIST "Kav TCP:127.0.0.1:14445:0,Kav WebSocket:127.0.0.1:8081:0,0,0"
    CACHE STRING "Built-in server list: name:address:port:language entries, then the two trailing numbers")
set(KAV_SERVER_LIST_KEY "kv" CACHE STRING "Key that scrambles the cached server list")
set(KAV_WEB_ADDRESS "http://127.0.0.1:8081/" CACHE STRING "The operator's web site")
set(KAV_TOP_UP_HOST "http://127.0.0.1:8081" CACHE STRING "Scheme and host of the top-up page")
set(KAV_GUEST_PASSWORD "k" CACHE STRING "Password that a returning guest sends")

# Sealed records open only with the labels that sealed them: changing one loses every saved account.
set(KAV_RECORD_CIPHER_LABEL "kav.records.cipher.v1" CACHE STRING "Label of the records' cipher key")
set(KAV_RECORD_MAC_LABEL "kav.records.digest.v1" CACHE STRING "Label of the records' MAC key")
set(KAV_RECORD_FALLBACK_IDENTITY "kav.records.unknown.host" CACHE STRING "Stands in for unreadable machine names")

configure_file(Scripts/BuildSettings.h.in generated/BuildSettings.h @ONLY)
