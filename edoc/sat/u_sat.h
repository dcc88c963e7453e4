#pragma once
// The CF-e-SAT client: a point-of-sale coupon issued, consulted, cancelled and printed as CF-e
// through the point of sale's own instance of the document service (at the SAT address and port
// of the point of sale), which drives the SAT device. The coupon goes as TX2 text; the answers
// are delimited lines.
//
// TSAT is one operation on one coupon; TF_SAT (F_SAT, never shown) holds the coupon and tag
// queries and the HTTP client, created by the first TSAT and freed with it (one TSAT at a time).
// The service's login cookie carries the company's document-service identity of the point-of-sale
// settings (korva_pdv.parametros), as the manager's own point-of-sale requests do.
#include <string>

#include "edoc/answers/retorno_manager.h"
#include "edoc/pdv/pdv_tipos.h"
#include "edoc/service/edoc_client.h"
#include "platform/base/exceptions.h"
#include "platform/data/query.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"

namespace korva::edoc {

// The SAT does not know the coupon.
class TRegistroNaoEncontrado : public Exception {
 public:
  using Exception::Exception;
};

// A send that failed. `PodeEstarNoSAT`: the coupon may have become a CF-e (the text was sent and
// the exchange was cut off, or the SAT issued it and a later step failed), so only a consult of
// the SAT can tell; false when the coupon surely was not issued (nothing reached the SAT, or the
// SAT refused it).
class EEnvioCFe : public Exception {
 public:
  EEnvioCFe(const std::string& mensagem, bool podeEstarNoSAT) : Exception(mensagem), podeEstarNoSAT_(podeEstarNoSAT) {}
  bool PodeEstarNoSAT() const { return podeEstarNoSAT_; }

 private:
  bool podeEstarNoSAT_;
};

class TF_SAT : public TForm {
  KORVA_COMPONENT(TF_SAT, TForm)

 public:
  explicit TF_SAT(TComponent* owner);

  // The coupon with its point of sale's and company's settings, on the point-of-sale connection
  // and on the module's session; the settings of one point of sale.
  data::Query Q_PDV_CUPOM;
  data::Query Q_PDV_CUPOM_DBE;
  data::Query Q_PARAMETRO_PDV;
  data::Query Q_TagsSAT;
  data::Query Q_TagsSatItem;
  data::Query Q_TagsRecebCupom;
  TEDocClient IdHTTP1;

  // Appends the tag lines of the query's current row: each column up to the one named FIM, a
  // null column skipped, the value with its accents replaced, its lines joined and trimmed.
  void GerarTags(StringList& arquivo, const data::DataSet& Q_Tags);
  // The value with the accented letters of the table replaced by their plain letters, and the
  // ordinal signs by ".".
  static std::string ReplaceCaracteres(const std::string& valor);
};

extern TF_SAT* F_SAT;

class TSAT {
 public:
  // The coupon and its settings (tcDBE: point-of-sale connection; tcBDE: the module's session),
  // checked; raises the settings' messages.
  TSAT(double id_cupom, TTipoConexao tipoConexao);
  // Only a point of sale's settings, for printing by point of sale; checks its address.
  explicit TSAT(double sequencialPDV);
  ~TSAT();
  TSAT(const TSAT&) = delete;
  TSAT& operator=(const TSAT&) = delete;

  // The coupon's TX2 into rCFe.NFCe; `q_Parametros` gives FORMA_IMPRESSAO and NFCE_IMPRESSORA.
  void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, data::DataSet& q_Parametros, TRichEdit* mmFita);
  // Issues the coupon: the TX2 sent and stored, the answer checked, the coupon consulted (the
  // result) and printed. Errors are raised as EEnvioCFe "Ocorreu um erro ao enviar o CF-e ao SAT.
  // Segue abaixo o erro retornado." + line break + the error (a failure to reach the SAT told as
  // the clerk reads it).
  TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, TRetornoManager& retorno, TRichEdit* mmFita,
                               data::DataSet& q_Parametros);
  // The coupon as the SAT holds it, written to the coupon; TRegistroNaoEncontrado when unknown.
  TRetornoManager ConsultarCFeSAT();
  // Cancels the coupon at the SAT (the justification is not sent); the coupon is not touched.
  TRetornoManager CancelarCFESAT(const std::string& Chave_Acesso, const std::string& justificativa);
  // Prints the coupon: through the service on the named printer (print form "E"), else its PDF here.
  std::string ImprimirCFE(const std::string& chaveAcesso);

  const std::string& chave() const { return FChave; }
  const std::string& descricao() const { return FDescricao; }
  const std::string& numeroCupom() const { return FNumeroCupom; }
  const std::string& protocolo() const { return FProtocolo; }
  const std::string& delimitador() const { return FDelimitador; }
  const std::string& Stat() const { return FStat; }
  const std::string& NomeImpressora() const { return FNomeImpressora; }
  const std::string& Serie() const { return FSerie; }

 private:
  void criarFormulario();
  // Closes F_SAT's queries and frees it.
  static void liberarFormulario();
  std::string endereco(const std::string& caminho) const;
  // Raises the error of an error answer; checks the delimiter.
  void verificarRetorno(const std::string& retorno) const;
  void lerRetornoEnvio(const std::string& retorno);
  void lerRetornoCancelamento(const std::string& retorno);
  void lerRetornoConsulta(const std::string& retorno);
  void atualizarCupom(const TRetornoManager& retorno);
  data::Database& conexao() const;

  TTipoConexao tipoConexao_ = TTipoConexao::tcDBE;
  std::string FPortaSat;
  std::string FIpSat;
  std::string FSerie;
  double FSequencialPDV = 0;
  std::string FIdCupom;
  std::string FDelimitador;
  std::string FDescricao;
  std::string FChave;
  std::string FNumeroCupom;
  std::string FProtocolo;
  std::string FStat;
  std::string FNumeroCupomConsulta;
  std::string FNomeImpressora;
  std::string FFormaImpressao;
  std::string FDataEmissao;
  std::string FHoraEmissao;
};

}  // namespace korva::edoc
