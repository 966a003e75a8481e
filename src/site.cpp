/*
 * Holds the page's address and the CA locations as constants. `PAGE_HOST` must be a string
 * literal, since it is joined to its neighbours at compile time.
 */
#include "site.h"

std::string page_address() {
    return "https://" PAGE_HOST "/immobilien/marktplatz/lenzburg/mieten?page=2";
}

std::vector<std::string> ca_locations() {
    return {
        "/etc/ssl/certs/ca-certificates.crt",
        "/etc/ssl/ca-bundle.pem",
        "/etc/pki/tls/certs/ca-bundle.crt",
        "/usr/share/ssl/certs/ca-bundle.crt",
        "/etc/pki/tls/certs",
        "/system/etc/security/cacerts",
    };
}
