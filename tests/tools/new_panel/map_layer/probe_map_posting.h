#pragma once

// Something of the social library that the new panel uses, so that its module
// links td_social.
bool probe_map_posting_ready();
