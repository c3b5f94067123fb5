// Anchors the backend interface in the backend library.
#include "backend/backend.h"
