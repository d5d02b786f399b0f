#pragma once

namespace talvero::db::upgrade {

// Gives the short-code sale rows and the traceability batches their serial numbers: sale rows
// grouped by short code and contents are numbered 1, 2, 3 ...; existing batches from the group
// count + 201 on, taking the sale rows that match them; groups without a batch get a closed
// batch row (STATUS 10) of their own. Raises on the first failure, ending the migration where
// it stands (the upgrade passes over it). The work column SHORTCODE.CHECKSUM is the caller's to
// drop once this has ended well; after a failure it is kept.
void InitRTRC_SerialNumber();

}  // namespace talvero::db::upgrade
