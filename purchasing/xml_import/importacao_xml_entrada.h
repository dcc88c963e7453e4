#pragma once
// Importing one supplier document chosen as a file: the NF-e or CT-e XML is read whole, its
// recipient must be one of the companies, its issuer is looked up among the suppliers, and the
// XML import screen is shown modally on it, with the inbound-invoice browser behind it as the
// screens that import documents have it, so that the written invoice is handed to the
// inbound-invoice detail.
namespace korva::purchasing {

void AbreImportacaoXmlEntrada();

}  // namespace korva::purchasing
