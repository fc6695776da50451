// The page's design document, one per page (web_document.cpp), for the module's other
// functions that present what it holds.
#pragma once

class CKelmoraDoc;

CKelmoraDoc& PageDocument();
