#pragma once
// TF_eDocImpressaoBoleto ("Detalhe Nota Faturada"): turns open receivable titles into boletos.
// The form is never shown: a caller (the invoicing run, the electronic-document manager, the
// receivables screens) creates it, sets its public fields, fills the selection sets of
// korva.clausula_in (key 9: outbound notes, key 10: titles), calls one public method and frees it.
//
// For each selected title the run fills the boleto component (gbBoleto) from the title selection,
// writes the boleto as PDF into the temporary folder, keeps it in korva_fin.titulo_receber_boleto
// with its typed line on the title, queues the customer's e-mail in the notification queue and,
// at the end, merges the boletos into "Merge.pdf" and prints or opens it. Stored boletos are
// opened, printed or sent again without being made anew.
//
// Errors are reported as the caller chooses: with ImpressaoBoletoPelaTelaTituloReceber each
// error is raised as an exception carrying its text; otherwise the text is shown in an error
// dialog and the operation ends silently (EAbort).
//
// The form's parts live in several files: the run, storing and printing (f_edoc_impressao_boleto.cpp),
// the filling of the component (boleto_preenchimento.cpp), the observation placeholders
// (boleto_observacao.cpp), the e-mail (boleto_notificacao.cpp) and the boleto component
// CobreBemX (boleto_cobrebemx.cpp).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edoc/boleto/cobrebemx.h"
#include "frame/dialogs/filter.h"
#include "platform/base/string_list.h"
#include "platform/boleto/titulo.h"
#include "platform/data/query.h"
#include "platform/print/band_report.h"
#include "platform/ui/dialogs.h"

namespace korva::edoc {

enum TOperacaoBoleto { opEnviar = 0, opReenviar = 1, opVisualizar = 2 };

class TF_eDocImpressaoBoleto;

// What the run needs of the receivables subsystem. Attached by that subsystem when it is built;
// the run states what it does while it is missing.
struct TServicosBoleto {
  // The nosso-número range check of the invoicing screen (TF_Faturamento.AcabouFaixaNN), which
  // warns when the range of the bank or account is used up; its result is not used. Attached at
  // library start-up. Missing: the run stops with "Verificação da faixa de nosso número não
  // disponível.".
  std::function<bool(const Variant& CodigoBanco, const Variant& SeqContaCorrente)> acabouFaixaNN;
  // The homologation check of the current title of the selection (ValidaHomologacaoBoletoLaser,
  // then ExisteDivergenciaHomologacao): it records and reports the divergences itself, sets
  // VDivergenciaHomologacao and answers true (or raises the refusal, for a caller that wants
  // errors raised) when the title's boleto must not be made. Asked only for the receivables
  // screens (ImpressaoBoletoPelaTelaTituloReceber). Attached at library start-up. Missing: the
  // run stops with "Validação da homologação de boletos não disponível.".
  std::function<bool(TF_eDocImpressaoBoleto& form)> divergenciaHomologacao;
};
TServicosBoleto& ServicosBoleto();

// A boleto of the invoicing run's titles that cannot be made (Faturamento = 1): the run keeps its
// notes and tells the clerk once it is committed, naming the titles as the database then holds
// them. `titulos` are the titles left without boleto: the one the generation stopped at and those
// after it in the selection (none when nothing was selected); `motivo` says why, naming no title.
class EBoletoNaoGerado : public Exception {
 public:
  EBoletoNaoGerado(std::vector<double> titulos, const std::string& motivo)
      : Exception(motivo), titulos(std::move(titulos)), motivo(motivo) {}
  std::vector<double> titulos;
  std::string motivo;
};

// The boleto of an invoicing run's title (Faturamento = 1) whose account prints through the boleto
// component. The boleto run ends at it, as it ends once the component printed a title; the
// component holds the title's document, ready to print, and the invoicing run prints it once its
// notes are committed, so that no boleto is printed for a note the run then undid. `titulo` is that
// title, `restantes` the titles after it in the selection, left without boleto.
class EBoletoDoComponente : public Exception {
 public:
  EBoletoDoComponente(std::shared_ptr<ICobreBemX> componente, double titulo, std::vector<double> restantes)
      : Exception("O boleto do título é impresso pelo componente de boletos."),
        componente(std::move(componente)),
        titulo(titulo),
        restantes(std::move(restantes)) {}
  std::shared_ptr<ICobreBemX> componente;
  double titulo;
  std::vector<double> restantes;
};

// What the filling derives for storing: the typed line, the payment place and the eight printed
// instruction lines.
struct TTextosBoleto {
  std::string linhaDigitavel;
  std::string localPagamento;
  std::array<std::string, 8> linhas;
};

class TF_eDocImpressaoBoleto : public TFilter {
  KORVA_COMPONENT(TF_eDocImpressaoBoleto, TFilter)

 public:
  explicit TF_eDocImpressaoBoleto(TComponent* owner);

  TSpeedButton* b_Sair;

  // The boleto component, made afresh for every title of a run.
  boleto::TgbTitulo gbBoleto;

  // --- data sets ---
  data::Query Q_Impressao_Boleto_Laser;
  data::Query Q_Impressao_Boleto_Avulsa_Laser;  // its text only: the avulso selection
  data::Query Q_Parametros;
  data::Query Q_ParametrosFinanceiro;
  data::Query Q_DadosCedente;
  data::Query Q_Observacao_Banco;
  data::Query Q_AgenciaBoleto;
  data::Query qryDadosEmail;
  data::Query qryEntidade;

  // The duplicatas of the outbound notes of IN-list key 8 and their report (the documents button
  // of the electronic-document manager previews it).
  data::Query Q_Duplicata;
  print::Report ppRpDuplicata;
  // Reopens Q_Duplicata with a duplicata statement (one that ends inside its WHERE clause with
  // the note as `nf`) for the notes of key 8; true when it has rows.
  bool AbreDuplicatas(const std::string& sqlDuplicata);

  // --- set by callers ---
  double Empresa = 0;
  int Faturamento = 0;  // 1: from the invoicing run, nothing is merged or printed at the end
  int Imprimir = 1;     // 1: the final output is printed; 0: opened for viewing
  double ID_SERASA_PEFIN_ITEM = 0;
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
  void SetEnviaBoletoApenasSeNaoExistir(int value) { FEnviaBoletoApenasSeNaoExistir = value; }

  // --- state of the run ---
  std::string Metodo_Faturamento;
  Variant Calculo_Mora;
  Variant Calculo_Multa;
  std::string NumeroBoletoTitulo;
  double Seq_Titulo = 0;
  double Codigo_Banco = 0;
  Variant Banco_Correspondente;
  Variant conta_correspondente;
  double banco_NN = 0;
  double sequencial_conta = 0;
  int ObservacaoValorAbatimento = 0;
  int ObservacaoDiasProtesto = 0;
  std::string V_PostoAgencia;
  std::string V_DadosAgenciaBoleto;
  std::string V_ObservacaoBoleto;
  bool VDivergenciaHomologacao = false;
  std::unique_ptr<ICobreBemX> CobreBemX;
  std::string CaminhoExe;
  std::string sql_boleto_laser;
  std::string sql_boleto_avulso;

  // --- public methods ---
  // Chooses origin and operation from the manager's state and Operacao and runs GerarBoleto with
  // value option 0, today, no justification and regerar False.
  bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
  // Origin "A": the outbound notes of key 9; any other: the titles of key 10. Operation "N"
  // sends, any other views or prints. OpcaoValor 0, 1, 2: the title's value, its open value,
  // its updated value (with DataBase as due date).
  bool GerarBoleto(const std::string& Origem, const std::string& Operacao, int OpcaoValor, TDateTime DataBase,
                   const std::string& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
  // The title's latest stored boleto written to the temporary folder; '' when it has none or
  // anything fails.
  std::string carregarBoleto(double SequencialTitulo);
  bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
  bool ImprimeBoletosGerados(const StringList& Boletos);
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const std::string& Caminho, bool Enviar);
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);
  std::string EmailsEntidade(const Variant& idEntidade);

  // --- filling (current row of Q_Impressao_Boleto_Laser) ---
  static std::string FormataCPFCNPJAvalista(const std::string& texto);
  // Fills gbBoleto for the current title and returns what is stored with the boleto. A title of
  // an account printing through the boleto component CobreBemX is printed there and the run ends
  // silently.
  TTextosBoleto PreencheBoleto(int OpcaoValor);
  // The account's part of gbBoleto for the current title (bank, payment place, beneficiary and
  // its codes, agencies, wallet, species, delivery ticket), which the component prints too.
  void PreencheContaBoleto();

  // --- observation placeholders ---
  // The three lookups by title key; the invoiced-notes laser run uses them too.
  static std::string SubstituiNumeroNota(const std::string& texto, double titulo);
  static std::string SubstituiNumeroPedido(const std::string& texto, double titulo);
  static std::string SubstituiCodigoClienteAgente(const std::string& texto, double titulo);
  std::string SubstituiValorAbatimento(const std::string& texto, double valor, int flag, int opcaoValor);
  std::string SubstituiValorMulta(const std::string& texto, const Variant& valorMulta);
  std::string SubstituiDiasProtesto(const std::string& texto, const Variant& dias, int flag);
  std::string SubstituiMultaPercentual(const std::string& texto, const Variant& valorMulta, const Variant& multa);
  std::string SubstituiMoraDiaria(const std::string& texto, const Variant& mora, const Variant& percentual);
  std::string SubstituiDesconto(const std::string& texto, const Variant& valor, const Variant& percentual);
  std::string SubstituiDataDesconto(const std::string& texto, const Variant& data);
  std::string SubstituiDataProtesto(const std::string& texto, const Variant& data);
  // Every placeholder of the observation text of the current title, in order; `flag` the
  // account's GERAR_OBS_PADRAO_VARIAVEIS.
  std::string SubstituiObservacao(const std::string& texto, int flag, int opcaoValor);

  // --- the boleto component CobreBemX ---
  // Creates the component and finds its images folder (the title is numbered only after).
  void PreparaCobreBemX();
  void ImprimeBoletoCobreBemX();
  // From the invoicing run: the component given the account and the title's document, handed to
  // the run (EBoletoDoComponente) to print; a document it cannot take is EBoletoNaoGerado.
  [[noreturn]] void EntregaBoletoCobreBemX();
  void ConfiguraContaCobreBemX();
  void PreencheDocumentoCobreBemX();
  std::string HTMLBoletoBanco(double codigoBanco);

  virtual void FormCreate(TObject* Sender);
  virtual void FormShow(TObject* Sender);
  void b_SairClick(TObject* Sender);

 private:
  void MontaRelatorioDuplicata();
  bool ExisteBoletoGerado(double SequencialTitulo);
  bool GravaBoletoGerado(const std::string& caminho, const std::string& origem, double titulo, double valor,
                         const std::string& justificativa, const TTextosBoleto& textos,
                         const std::vector<std::string>& instrucoes);
  std::string NomeArquivoBoleto(double SequencialTitulo);
  // The reporting rule of the unit. From the invoicing run the boleto that cannot be made is
  // raised as EBoletoNaoGerado with `motivo`, or the text itself when no motive is given.
  [[noreturn]] void Reporta(const std::string& texto, TMsgDlgType tipo = mtError, const std::string& motivo = "");
  // The titles of the selection from its current row to its end.
  std::vector<double> TitulosRestantes();
  std::string TextoSelecao() const;

  int FEnviaBoletoApenasSeNaoExistir = 0;
  std::string observacaoTitulo_;
};

}  // namespace korva::edoc
