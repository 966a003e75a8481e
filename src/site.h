// What ties the program to the world outside: the page that it reads and whom it trusts.
#pragma once

#include <string>
#include <vector>

std::string page_address();

// Where systems keep their trusted CA certificates, in the order in which to try them.
std::vector<std::string> ca_locations();
