// The invoicing tab's actions on one load list before invoicing: its closing in the detail form
// ("F&echamento"), the detail form for the freight only ("Fre&te"), its orders ("Pe&didos") and the
// butcher distribution or the hand-built notes ("Dis&tribuir").
#include "frame/korva_lookups.h"
#include "invoicing/detalhe_romaneio/f_faturamento_detalhe_romaneio.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/f_faturamento_detalhe.h"
#include "invoicing/gera_nota_saida/f_gera_nota_saida.h"
#include "invoicing/marchant/f_distribuicao_marchant.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

[[noreturn]] void Aviso(const std::string& mensagem, TMsgDlgType tipo = mtWarning) {
  MessageDlg(mensagem, tipo, {mbOK});
  Abort();
}

Variant Valor(const char* sql, const char* parametro, const Variant& valor) {
  data::Query query;
  query.SQL.SetText(sql);
  query.ParamByName(parametro).SetValue(valor);
  query.Open();
  return query.IsEmpty() ? Variant::Null() : query.Fields(0).AsVariant();
}

// The modality of a marked row as an integer; 0 when it is not a number.
int Modalidade(const Variant& valor) {
  int modalidade = 0;
  return TryStrToInt(Trim(VarToStr(valor)), modalidade) ? modalidade : 0;
}

}  // namespace

bool TF_Faturamento::RomaneioOrdemTransferenciaAbate(double sequencial_romaneio) {
  if (NumeroOuZero(Valor(kSqlOrdemTransferenciaAbate, "SEQUENCIAL_ROMANEIO", Variant(sequencial_romaneio))) <= 0)
    return false;
  MessageDlg("Operação Não Permitida, Romaneio Fechado Automaticamente através do processo Ordem de Transferência Abate",
             mtInformation, {mbOK});
  return true;
}

bool TF_Faturamento::cobrarFreteCliente(double sequencialRomaneio) {
  return NumeroOuZero(BuscaValor("korva_ven.pedido", "MAX(NVL(COBRAR_FRETE_VENDA, 0))", "SEQUENCIAL_ROMANEIO", "",
                                 Variant(sequencialRomaneio))) > 0;
}

bool TF_Faturamento::RomaneioPossuiQuantidades(double romaneio) {
  return NumeroOuZero(Valor(kSqlQuantidadesRomaneio, "SEQUENCIAL_ROMANEIO", Variant(romaneio))) > 0;
}

void TF_Faturamento::ReiniciaTimer() {
  if (PesquisaAutomatica()) Timer1->Enabled = true;
}

void TF_Faturamento::AbreDetalheRomaneio() {
  Owned<TF_Faturamento_Detalhe_Romaneio> detalhe(CreateOwned<TF_Faturamento_Detalhe_Romaneio>(ApplicationOwner()));
  F_Faturamento_Detalhe_Romaneio = detalhe.get();
  try {
    detalhe->AlteraRegistro(Q_Romaneio);
  } catch (...) {
    F_Faturamento_Detalhe_Romaneio = nullptr;
    throw;
  }
  F_Faturamento_Detalhe_Romaneio = nullptr;
}

// --- "F&echamento" ---

void TF_Faturamento::b_fechamentoClick(TObject* /*Sender*/) {
  const int marcados = QuantidadeRomaneiosSelecionados();
  if (marcados == 0) Aviso("Não foi selecionado um romaneio para realizar o Fechamento.");
  if (marcados > 1) Aviso("É permitido selecionar apenas 1 romaneio para realizar o Fechamento .");

  double romaneio = 0;
  Variant localExpedicao, modalidade;
  for (int record : cxGrid1DBTableView1->DisplayOrder()) {
    if (NumeroOuZero(cxGrid1DBTableView1->RecordValue(record, "SELECAO_EDOC")) != 1) continue;
    romaneio = NumeroOuZero(cxGrid1DBTableView1->RecordValue(record, "SEQUENCIAL_ROMANEIO"));
    localExpedicao = cxGrid1DBTableView1->RecordValue(record, "LOCAL_EXPEDICAO");
    modalidade = cxGrid1DBTableView1->RecordValue(record, "CODIGO_MODALIDADE_FRETE");
    break;
  }
  if (!Q_Romaneio.Locate("SEQUENCIAL_ROMANEIO", Variant(romaneio))) return;
  if (RomaneioOrdemTransferenciaAbate(romaneio)) return;

  if (forma_faturamento == "R" && VarToStr(localExpedicao) == "L" &&
      NumeroOuZero(Valor(kSqlItensLeitorAbertos, "SEQUENCIAL_ROMANEIO", Variant(romaneio))) > 0)
    Aviso("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! ", mtError);

  frete = false;
  if (Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
      Q_Parametros.FieldByName("FECHAMENTO_FRETE_FATURAMENTO").AsInteger() == 1) {
    const int codigo = Modalidade(modalidade);
    frete = codigo == 0 || (codigo == 3 && cobrarFreteCliente(romaneio));
  }

  if (frete) grava_romaneio = false;
  ComTimerParado([this, romaneio] {
    try {
      AbreDetalheRomaneio();
    } catch (...) {
      ReabreRomaneios(romaneio);
      throw;
    }
    ReabreRomaneios(romaneio);
    if (RomaneioPossuiQuantidades(romaneio)) AtualizaBotoesRomaneio();
  });
}

// --- "Fre&te" ---

void TF_Faturamento::b_freteClick(TObject* /*Sender*/) {
  if (!Q_Romaneio.Active() || Q_Romaneio.IsEmpty()) return;
  frete = true;
  grava_romaneio = false;
  const double romaneio = Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
  try {
    ComTimerParado([this, romaneio] {
      AbreDetalheRomaneio();
      const bool possui = RomaneioPossuiQuantidades(romaneio);
      b_faturar->Enabled = possui;
      Faturar1->Enabled = possui;
    });
  } catch (...) {
    frete = false;
    throw;
  }
  frete = false;
}

// --- "Pe&didos" ---

void TF_Faturamento::b_PedidosClick(TObject* /*Sender*/) {
  const int marcados = QuantidadeRomaneiosSelecionados();
  if (marcados == 0) Aviso("Não foi selecionado um romaneio para exibir os pedidos.");
  if (marcados > 1) Aviso("É permitido selecionar apenas 1 romaneio para exibir os pedidos .");
  const double romaneio = RomaneioSelecionado();
  ComTimerParado([this, romaneio] { AbreDetalhePedidos(romaneio); });
}

// --- "Dis&tribuir" ---

void TF_Faturamento::b_distribuirClick(TObject* /*Sender*/) {
  const std::string distribuicao =
      Q_Parametros.Active() && !Q_Parametros.IsEmpty() ? Q_Parametros.FieldByName("DISTRIBUICAO_MARCHANT").AsString() : "";
  if (distribuicao == "A" || distribuicao == "M") {
    AbreDistribuicaoMarchant(distribuicao == "M");
    return;
  }
  ComTimerParado([this] { AbreGeraNotaSaida(); });
}

void TF_Faturamento::ComTimerParado(const std::function<void()>& acao) {
  Timer1->Enabled = false;
  try {
    acao();
  } catch (...) {
    ReiniciaTimer();
    throw;
  }
  ReiniciaTimer();
}

// --- forms of other screens ---

// The order list of a load list ("Detalhe do Romaneio").
void TF_Faturamento::AbreDetalhePedidos(double romaneio) {
  Owned<TF_Faturamento_Detalhe> detalhe(CreateOwned<TF_Faturamento_Detalhe>(*this));
  detalhe->Q_Pedido.Close();
  detalhe->Q_Pedido.ParamByName("SEQUENCIAL_ROMANEIO").SetValue(Variant(romaneio));
  detalhe->Q_Pedido.Open();
  detalhe->ShowModal();
}

// The butcher distribution by count or by weight, on the screen's current load list.
void TF_Faturamento::AbreDistribuicaoMarchant(bool porPeso) {
  if (porPeso) {
    F_DistribuicaoMarchantPeso = CreateOwned<TF_DistribuicaoMarchantPeso>(ApplicationOwner());
    Owned<TF_DistribuicaoMarchantPeso> distribuicao(F_DistribuicaoMarchantPeso);
    distribuicao->ShowModal();
    F_DistribuicaoMarchantPeso = nullptr;
    return;
  }
  F_DistribuicaoMarchant = CreateOwned<TF_DistribuicaoMarchant>(ApplicationOwner());
  Owned<TF_DistribuicaoMarchant> distribuicao(F_DistribuicaoMarchant);
  distribuicao->ShowModal();
  F_DistribuicaoMarchant = nullptr;
}

// The hand-built notes of the screen's current load list.
void TF_Faturamento::AbreGeraNotaSaida() {
  Owned<TF_Gera_Nota_Saida> gera(CreateOwned<TF_Gera_Nota_Saida>(*this));
  F_Gera_Nota_Saida = gera.get();
  gera->ShowModal();
}

}  // namespace korva::invoicing
