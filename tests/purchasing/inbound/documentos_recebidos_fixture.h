#pragma once
// The inbound-invoice browser's received documents: on top of the browser's fixture, the rows
// the consult of received documents writes (korva_fis.mde_consultaretorno and the downloaded
// XML in korva_fis.mde_xmlnfe), manifest events, the document service's login of company 1
// pointing at a loopback fake, and the result log read back line by line with its colours.
#include <string>
#include <vector>

#include "nota_entrada_fixture.h"
#include "support/fakes/http_fake.h"

namespace korva::test {

struct DocumentoRecebido {
  int id = 0;
  std::string chave{};  // 44 digits; empty: built from the id
  std::string especie = "NFE";
  std::string situacao = "AUTORIZADA";
  std::string xml = "S";  // xml_download
  int diasAtras = 0;      // issue date before the fixture's today
  int empresa = 1;
  std::string cnpj = "11111111000111";  // supplier 10's
  std::string nome = "FORNECEDOR O'BRIEN";
  std::string confirmada = "N";
  int ignorar = 0;
  std::string valor = "150";
};

class DocumentosRecebidosFixture : public NotaEntradaFixture {
 protected:
  DocumentosRecebidosFixture();

  // The access key of document `id` when none is given.
  static std::string Chave(int id);
  void Documento(const DocumentoRecebido& documento);
  void Xml(const std::string& chave, const std::string& texto);
  void Evento(const std::string& chave, const std::string& evento);
  // A file of tests/purchasing/xml_import/data.
  static std::string Arquivo(const std::string& nome);
  // The browser shown on the page "Importação XML" with the list searched.
  void MostraImportacao();
  // Ticks the check of the list's row holding `chave`; clicks that row.
  void Marca(const std::string& chave);
  void Foca(const std::string& chave);
  // The result log's lines, and the colour of one.
  std::vector<std::string> Log() const;
  TColor CorDoLog(const std::string& linha) const;
  // The keys the received-documents list holds, in its order.
  std::vector<std::string> ChavesListadas();

  HttpFake edoc_;
};

}  // namespace korva::test
