// The exchange library's module state as one whole.
#pragma once

// Every module state of the library at its start: the export record (ExportActive 0), its
// framing, the IGES and NURBS writers, the DXF line writer and reader, the page and scene
// writers, the import configurations and kinds emptied, the import options and the imported
// geometry. The picture reference device is fixed and stays.
void ResetExchangeModules();
