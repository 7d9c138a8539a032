/*
 * Forwards each shared service to the code that does the work, building a short-lived warning
 * callout for each message; the undo history is optional.
 */
#include "app/FormServices.h"

#include "assets/LoadAsset.h"
#include "keep/DollKeeper.h"
#include "layout/ResizeLayout.h"
#include "overlays/WarningCallout.h"

namespace velmora {

void FormServices::ShowWarning(const QString& text, int ticks) const
{
    WarningCallout(m_context).ShowWarning(text, ticks);
}

void FormServices::LoadAsset(Bitmap& target, const QString& name) const
{
    velmora::LoadAsset(m_context, target, name);
}

void FormServices::LayOutAgain() const
{
    Form3DResize(m_context);
    // Placed after the resize, so the icons follow the new layout; without a keeper this step is
    // skipped.
    if (m_keeper)
        m_keeper->PlaceIcons();
}

void FormServices::DollChanged() const
{
    if (m_keeper)
        m_keeper->DollChanged();
}

} // namespace velmora
