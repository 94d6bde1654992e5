#include "datac/topics.h"
