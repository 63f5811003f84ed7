// Start and end effects of the fifteen options.

#include "options/options.h"

namespace options {

// FIXME: the start and end effects of the options are not built yet; an
// announced option stays announced.
void Options::DebuterOption() {}

void Options::TerminerOption() {}

}  // namespace options
