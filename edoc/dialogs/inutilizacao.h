#pragma once
// The number voiding dialogs of the electronic-document manager: TF_Inutilizacao_eDoc
// ("Inutilização", NF-e and, in service-invoice mode, NFS-e) and TF_Inutilizacao_CTe
// ("Inutilização CTe", CT-e of the company or of an outside carrier). Each voids a range of
// numbers at the tax authority through the document service and keeps a record of every range
// granted. "&Inutilizar" (the editor's save button) starts the voiding; the upper panel edits the
// new range; the grid lists the ranges already granted.
#include <string>

#include "edoc/service/edoc_client.h"
#include "frame/bases/detail_grid5.h"
#include "platform/data/data_source.h"
#include "platform/ui/edits.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/lists.h"
#include "platform/ui/standard_controls.h"

namespace korva::edoc {

// The answer of a voiding request read: accepted only with "|102|" and without "EXCEPTION"
// (exact case), "REJEICAO" or "Rejeição" (any case). A refused answer raises its text after the
// second comma.
void validaExceptionInutilizacao(const std::string& retorno);
// The protocol and the message of an accepted answer ("|" and ";" read as blanks; the protocol
// is the first word). The NF-e message is what follows the first comma of the rest, the CT-e
// message what follows its first blank.
struct TRetornoInutilizacao {
  std::string protocolo;
  std::string mensagem;
};
TRetornoInutilizacao lerRetornoInutilizacao(const std::string& retorno, bool cte);

// What both dialogs share: the range edits, the checks, the service request and the list.
class TInutilizacaoBase : public TF_DetailGrid5 {
  KORVA_COMPONENT(TInutilizacaoBase, TF_DetailGrid5)

 public:
  TPanel* PanelEdicao;
  TEdit* edtSerie;
  TEdit* edtFaixaInicial;
  TEdit* edtFaixaFinal;
  TEdit* edtMotivo;
  TGridView* cxGridInutilizacaoDBTV;
  data::Query Q_Inutilizacoes;
  data::DataSource DS_Inutilizacoes;
  // The client of the document service (address, cookie) of the voiding company.
  TEDocClient edoc;
  // The service address in use.
  std::string ServerURL;

  // "&Inutilizar": the confirmation, the checks and the voiding.
  void B_GravaClick(TObject* Sender) override;
  void inutiliza();
  void validaException(const std::string& retorno);
  void validaRetornoInutilizacao(const std::string& retorno);
  void setarProtocolo(const std::string& numero_protocolo);
  void setarRetorno(const std::string& retorno_edoc);

  const std::string& protocolo() const { return protocolo_; }
  const std::string& retorno() const { return retorno_; }

 protected:
  TInutilizacaoBase(TComponent* owner, const std::string& caption);
  TGridColumn* Coluna(const char* nome, const char* campo, const char* titulo);
  // The kind's own check before the range checks end (CT-e: the issuer).
  virtual void validaEmitente() {}
  // Sends the request of the kind and answers the service's text.
  virtual std::string enviaRequisicao(int ano) = 0;
  // Writes the granted record.
  virtual void gravaRegistro(const TRetornoInutilizacao& retorno) = 0;
  // After a granted voiding: the list and the edits ready for the next range.
  virtual void aposInutilizacao() = 0;
  virtual bool cte() const = 0;
  // The range follows the national layouts' numbers and series (NF-e, CT-e); a city's service
  // notes do not.
  virtual bool leiauteNacional() const { return true; }
  void limpaEdicao();

 private:
  std::string protocolo_;
  std::string retorno_;
};

class TF_Inutilizacao_eDoc : public TInutilizacaoBase {
  KORVA_COMPONENT(TF_Inutilizacao_eDoc, TInutilizacaoBase)

 public:
  explicit TF_Inutilizacao_eDoc(TComponent* owner);
  ~TF_Inutilizacao_eDoc() override;

  TComboBox* cbOperacao;

  // Non-zero: the voiding is of service notes (NFS-e).
  void setarTipoInutilizacao(double pnota_servico_eletronica);
  void FormShow(TObject* Sender) override;
  // The company the manager works for.
  int codigoEmpresa() const;

 protected:
  std::string enviaRequisicao(int ano) override;
  void gravaRegistro(const TRetornoInutilizacao& retorno) override;
  void aposInutilizacao() override;
  bool cte() const override { return false; }
  bool leiauteNacional() const override { return !notaServico_; }

 private:
  bool notaServico_ = false;
  void atualizaGrid();
};

class TF_Inutilizacao_CTe : public TInutilizacaoBase {
  KORVA_COMPONENT(TF_Inutilizacao_CTe, TInutilizacaoBase)

 public:
  explicit TF_Inutilizacao_CTe(TComponent* owner);
  ~TF_Inutilizacao_CTe() override;

  TComboBox* cbEmpresa;
  TEdit* edtEmitente;
  TSpeedButton* btnPesquisaEmitente;
  TLabel* lblNomeEmitente;
  data::Query Q_Empresas;

  // The issuing entity (id) and the company's own default issuer (0 when none).
  Variant id_entidade_emit;
  double idEmitenteDefault = 0;

  void FormShow(TObject* Sender) override;
  void atualizaGrid();
  void setarEmitenteDefault();
  // Kept for the callers that name the company and issuer; it has no effect.
  void gerenciaChamadaInutilizacao(double codigoEmpresa, double id_entidade);
  void cbEmpresaChange(TObject* Sender);
  void edtEmitenteExit(TObject* Sender);
  void btnPesquisaEmitenteClick(TObject* Sender);
  int codigoEmpresa() const;

 protected:
  void validaEmitente() override;
  std::string enviaRequisicao(int ano) override;
  void gravaRegistro(const TRetornoInutilizacao& retorno) override;
  void aposInutilizacao() override;
  bool cte() const override { return true; }
};

extern TF_Inutilizacao_eDoc* F_Inutilizacao_eDoc;
extern TF_Inutilizacao_CTe* F_Inutilizacao_CTe;

}  // namespace korva::edoc
