#pragma once

// Every kind of scene node, for the code that builds a form's design.
#include "platform/ColorPanelNode.h"
#include "platform/Containers.h"
#include "platform/ImageNode.h"
#include "platform/Node.h"
#include "platform/Shapes.h"
#include "platform/TextNode.h"
#include "platform/TrackBarNode.h"
