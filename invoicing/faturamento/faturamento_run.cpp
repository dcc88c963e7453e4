// The invoicing run: the checks on the marked load list (b_faturarClick), the checks on its
// contents, the confirmation and the server calls in one transaction (faturar).
#include <cctype>

#include "edoc/boleto/regras_boleto.h"
#include "frame/errors/mensagem_erro.h"
#include "frame/korva_lookups.h"
#include "invoicing/faturamento/f_consulta_cliente_sefaz.h"
#include "invoicing/faturamento/f_faturamento.h"
#include "invoicing/faturamento/f_faturamento_antecipado_container.h"
#include "invoicing/faturamento/f_faturamento_consulta_pedidos.h"
#include "invoicing/faturamento/faturamento_queries.h"
#include "invoicing/faturamento/faturamento_run_queries.h"
#include "invoicing/faturamento/faturamento_valores.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// Exact, case-sensitive comparison. The same test decides whether a confirmed distribution is
// checked, which statement generates the notes and which one generates the manifest, so adding a
// code here changes all three together.
bool FrigorificoOuSaboaria(const std::string& ramo) { return ramo == "FRIG" || ramo == "SOAP"; }

// A message box that ends the action silently.
[[noreturn]] void Recusa(const std::string& mensagem, TMsgDlgType tipo = mtWarning) {
  // The box comes first because Abort raises EAbort, which unwinds the whole click without a
  // message of its own. Nothing after a call to Recusa runs, so callers need no return behind it,
  // and a check built on it either returns true or does not return.
  MessageDlg(mensagem, tipo, {mbOK});
  Abort();
}

// Opens a one-off statement with its parameters and returns it positioned on its first row.
void Abre(data::Query& query, const char* sql, const std::vector<std::pair<std::string, Variant>>& params) {
  // The text is set before the parameters, since ParamByName looks names up in the statement just
  // assigned. The caller owns the query and must test IsEmpty or Eof itself where a missing row
  // matters.
  query.SQL.SetText(sql);
  for (const auto& [name, value] : params) query.ParamByName(name).SetValue(value);
  query.Open();
}

// Counterpart of Abre for statements that return no rows. It opens no transaction, so the calls
// made during faturar rely on the one that method has begun.
void Executa(const char* sql, const std::vector<std::pair<std::string, Variant>>& params) {
  data::Query query;
  query.SQL.SetText(sql);
  for (const auto& [name, value] : params) query.ParamByName(name).SetValue(value);
  query.ExecSQL();
}

}  // namespace

// --- the button ---

void TF_Faturamento::b_faturarClick(TObject* /*Sender*/) {
  // Exactly one marked load gets through: 0 and 2 or more are each refused with their own message,
  // so RomaneioSelecionado below has a single row to answer for.
  const int marcados = QuantidadeRomaneiosSelecionados();
  if (marcados == 0) Recusa("Não foi selecionado um romaneio para gerar as notas fiscais.");
  if (marcados > 1) Recusa("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais.");
  const double romaneio = RomaneioSelecionado();
  // Locate also moves the dataset's cursor. The later checks and faturar read their fields from
  // Q_Romaneio's current row, so they depend on it staying on the marked load.
  if (!Q_Romaneio.Locate("SEQUENCIAL_ROMANEIO", Variant(romaneio))) return;

  // Kept in a member and read again at the end of this method, where "P" sends the clerk to the
  // orders screen instead of straight to faturar.
  forma_faturamento = VarToStr(ValorConfig("forma_faturamento"));
  if (!HorarioSaidaPreenchido()) return;
  if (Q_Romaneio.FieldByName("TIPO_ROMANEIO").AsString() != "A")
    Recusa("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\".");
  if (FparametroControleDataFaturamento == 1 && !DataFaturamentoAberta()) return;
  if (!ConsultaSefazLiberada(romaneio)) return;
  // An export routine's failure never stops the run.
  try {
    // EAbort is caught ahead of the general handler and thrown on, so a deliberate Abort inside
    // the export still ends the click. Other exceptions are shown to the clerk and the run goes
    // on.
    GeraArquivosExportacaoPedido(romaneio);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& erro) {
    MessageDlg(MensagemDoErro(erro), mtError, {mbOK});
  }
  const bool antecipado = ContainerFaturamentoAntecipado(romaneio);
  // The stock check is made only when the load has items with retained ICMS-ST. A shortage does
  // not block the run by itself: the clerk may accept it, and GeraLogKorva is called only after
  // that yes.
  if (UtilizaICMSSTRet(romaneio) > 0 && !VerificaICMSRetido(romaneio)) {
    if (MessageDlg("O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido Anteriormente, "
                   "porém não foi encontrado quantidade suficiente destes produtos nas Notas de Entrada! Deseja "
                   "continuar?",
                   mtConfirmation, mbYesNo) != mrYes)
      Abort();
    GeraLogKorva(romaneio);
  }

  // Advance invoicing is tested first and so wins over forma_faturamento: a load flagged for it
  // goes to its own dialog even when the configured form is "P".
  if (antecipado) {
    faturamentoAntecipado();
  } else if (forma_faturamento != "P") {
    faturar();
  } else {
    ConsultaPedidosAntesDoFaturamento(romaneio);
  }

  LimpaEnvioArquivoFaturamento(romaneio);
  // With automatic search on, the timer that faturar switched off is started again; otherwise the
  // list is reopened here, with the load's key passed along.
  if (PesquisaAutomatica())
    Timer1->Enabled = true;
  else
    ReabreRomaneios(romaneio);
}

bool TF_Faturamento::HorarioSaidaPreenchido() {
  // The requirement applies only when the parameter is exactly 1. With any other value the times
  // are not looked at.
  if (Q_Parametros.FieldByName("HORA_SAIDA_FATURAMENTO").AsInteger() != 1) return true;
  const std::string saida = Trim(Q_Romaneio.FieldByName("HORARIO_SAIDA").AsString());
  // A lone "0" counts as not filled in, just like blanks, which Trim reduces to an empty string.
  if (saida.empty() || saida == "0")
    Recusa("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\".");
  // An export load needs a second time, for the "Simples Remessa". It is reached only once the
  // ordinary departure time has passed.
  if (Q_Romaneio.FieldByName("EXPORTACAO").AsInteger() == 1 &&
      Trim(Q_Romaneio.FieldByName("HORARIO_SAIDA_REMESSA").AsString()).empty())
    Recusa("O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes de faturar\".");
  return true;
}

bool TF_Faturamento::DataFaturamentoAberta() {
  // Closed and reopened on each call so that the date's present situation is read, not the one
  // held from an earlier click.
  Q_ControleDataFaturamento.Close();
  Q_ControleDataFaturamento.Open();
  // No row becomes an empty situation, which matches neither "A" nor "F" and so ends in the "não
  // foi aberta" refusal. That last Recusa does not return, which is why no return follows it.
  const std::string situacao =
      Q_ControleDataFaturamento.IsEmpty() ? "" : Q_ControleDataFaturamento.FieldByName("SITUACAO").AsString();
  if (situacao == "A") return true;
  if (situacao == "F") Recusa("Operação não permitida! A Data de Faturamento escolhida está Fechada!");
  Recusa("Operação não permitida! A Data de Faturamento escolhida não foi aberta!");
}

bool TF_Faturamento::ConsultaSefazLiberada(double romaneio) {
  data::Query query;
  Abre(query, kSqlConsultaSefaz, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  // One positive count is enough to open the consultation: 0 and 0 pass at once, while 0 and 1 go
  // on to the form.
  if (query.FieldByName("CONSULTA_SEFAZ").AsFloat() <= 0 && query.FieldByName("NOTA_REMESSA").AsFloat() <= 0)
    return true;
  Owned<TF_FaturamentoConsultaClienteSefaz> consulta(
      CreateOwned<TF_FaturamentoConsultaClienteSefaz>(ApplicationOwner()));
  consulta->gerenciaConsultaClienteSefaz(romaneio);
  // A blocked customer is final and is tested before the orders that could not be consulted, which
  // the clerk may release. Releasing takes both a yes here and a true result from
  // validarPedidosSemConsulta.
  if (consulta->bloqueado)
    Recusa("OPERAÇÃO NÃO PERMITIDA! O Romaneio (" + FloatToStr(romaneio) + ") possui Cliente(s) Bloqueado(s). \r" +
               consulta->sMsg,
           mtError);
  if (consulta->qtdeNaoConsultado > 0) {
    if (MessageDlg("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio para Faturar?",
                   mtConfirmation, mbYesNo) != mrYes)
      Abort();
    if (!consulta->validarPedidosSemConsulta()) Abort();
  }
  return true;
}

void TF_Faturamento::ConsultaPedidosAntesDoFaturamento(double romaneio) {
  {
    // The inner block ends the form's lifetime before the panel is refreshed below. The load's key
    // is set between Close and Open so that the dialog opens on this load's orders.
    Owned<TF_Faturamento_Consulta_Pedidos> pedidos(CreateOwned<TF_Faturamento_Consulta_Pedidos>(ApplicationOwner()));
    pedidos->Q_Pedidos.Close();
    pedidos->Q_Pedidos.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    pedidos->Q_Pedidos.Open();
    pedidos->ShowModal();
  }
  if (FparametroControleDataFaturamento == 1) AtualizaPainel();
}

void TF_Faturamento::faturamentoAntecipado() {
  Owned<TF_FaturamentoAntecipadoContainer> dialogo(CreateOwned<TF_FaturamentoAntecipadoContainer>(*this));
  // A cancelled dialog leaves without touching the database or reopening the list; control goes
  // back to b_faturarClick, which carries on with its closing steps.
  if (dialogo->ShowModal() != mrOk) return;
  // A key of zero or less means no note was chosen. The statement is then skipped, but the list is
  // still reopened, as it is after a successful update.
  if (dialogo->SequencialNotaFiscalAntecipada <= 0) {
    MessageDlg("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado.", mtError, {mbOK});
  } else {
    Executa(kSqlFaturamentoAntecipado,
            {{"SEQUENCIAL_ROMANEIO", Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()},
             {"NOTA_ANTECIPADA", Variant(dialogo->SequencialNotaFiscalAntecipada)}});
  }
  ReabreRomaneios(0);
}

bool TF_Faturamento::ContainerFaturamentoAntecipado(double romaneio) {
  data::Query query;
  Abre(query, kSqlContainer, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  // Without a row the load counts as not being in advance invoicing. The flag is any nonzero
  // value, not just 1.
  return !query.IsEmpty() && query.FieldByName("FATURAMENTO_ANTECIPADO").AsInteger() != 0;
}

// --- the run ---

void TF_Faturamento::faturar() {
  // The timer is stopped before the load's fields are read and stays off through the dialogs and
  // the run; b_faturarClick starts it again when automatic search is on.
  Timer1->Enabled = false;
  const double romaneio = Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
  const double empresaRomaneio = Q_Romaneio.FieldByName("CODIGO_EMPRESA").AsFloat();
  const std::string ramo = RamoAtividadeEmpresa(empresaRomaneio);

  // These checks may show message boxes, so they run before the transaction begins and no lock is
  // held while the clerk reads. Most of them refuse through Recusa or Abort, which leaves this
  // method by exception.
  if (!QuantidadesExportadasConferem(romaneio)) return;
  if (!FreteConferido()) return;
  if (!DistribuicaoConferida()) return;
  if (!PesagemInformada()) return;
  if (!DiferencaPesoLiberada()) return;
  if (TodosPedidosPendentes(romaneio)) {
    MessageDlg(std::string("Todos os pedidos deste romaneio estão com a situação Pendente. ") + "\r\n" +
                   "Para faturar é necessário que haja pelo menos um pedido Aprovado.",
               mtWarning, {mbOK});
    return;
  }
  if (MessageDlg("Confirma a geração do Faturamento ?", mtInformation, mbYesNo) != mrYes) return;
  // The clerk who distributes by hand is asked before the run's transaction begins: the hand-built
  // notes' screen opens once the run's notes are committed, so that no other clerk's write waits
  // while it is open; each note built there is committed as it is made.
  const DistribuicaoMarchant distribuicao = DistribuicaoDoRomaneio(romaneio, ramo);
  // The member distribuido is assigned only in the by-hand case and keeps its old value otherwise.
  // The constant below therefore tests the mode as well, so an earlier run's answer cannot steer
  // this one.
  if (distribuicao == DistribuicaoMarchant::AMao)
    distribuido = MessageDlg("Deseja distribuir?", mtConfirmation, mbYesNo) == mrYes;
  const bool distribuiAMao = distribuicao == DistribuicaoMarchant::AMao && distribuido;

  data::Database* database = data::Database::Find("Data_Base");
  if (database == nullptr) throw Exception("Banco de dados não conectado.");
  // One transaction: the notes, their receivables, boletos and typed lines, the renumbering and
  // the manifest are committed together at the end, or none of them is (a distribution by hand
  // commits the run's notes before its screen opens).
  data::Transaction transacao(*database);
  // What the run only tells while it writes (a boleto account without homologation …) is read once
  // its transaction has ended.
  const NoticesAfterTransaction avisos(*database);
  // Shared by two exits: no approved orders at the start of the transaction, and orders taken by
  // another run while the notes were being generated. Both roll back before calling it, so the box
  // does not keep the transaction open.
  const auto nadaMaisAFaturar = [&] {
    MessageDlg("O Romaneio " + FloatToStr(romaneio) +
                   " não tem mais pedidos aprovados a faturar: ele foi faturado ou alterado por outro usuário. "
                   "Nenhuma nota fiscal foi gerada.",
               mtWarning, {mbOK});
  };
  // Asked again although the pending orders were checked above: the confirmation boxes in between
  // may have stayed open long enough for another clerk to invoice or change the load.
  if (!PedidosAprovadosAFaturar(romaneio)) {
    transacao.Rollback();
    nadaMaisAFaturar();
    return;
  }
  // Repaint draws the label at once. The calls that follow keep the thread busy, so an ordinary
  // paint message would wait until they finish.
  if (Q_Parametros.FieldByName("INCLUIR_LINHA_DIGITAVEL_DANFE").AsInteger() == 1) {
    LblMensagem->Caption = "Gerando o Faturamento...";
    LblMensagem->Visible = true;
    LblMensagem->Repaint();
  }
  // Taken before generation because the load may already have notes. Only the difference proves
  // that something was made: 3 before and 3 after is undone, 3 before and 5 after goes on.
  const int notasAntes = QuantidadeNotasRomaneio(romaneio);
  try {
    GeraNotas(romaneio, ramo);
  } catch (const EDatabaseError& erro) {
    // The package takes each order only while it is still approved and refuses the run (an
    // application error) when one is not: when another clerk's run took them since they were read
    // here, this run is undone and the clerk is told so.
    if (erro.ErrorCode() != 20001) throw;
    // Rolled back first, so the recount below sees the orders without this run's own changes. If
    // approved orders are still there, the refusal had another cause and the original error is
    // thrown on.
    transacao.Rollback();
    LblMensagem->Visible = false;
    if (PedidosAprovadosAFaturar(romaneio)) throw;
    nadaMaisAFaturar();
    return;
  }
  if (QuantidadeNotasRomaneio(romaneio) == notasAntes) {
    transacao.Rollback();
    LblMensagem->Visible = false;
    MessageDlg("Nenhuma nota fiscal foi gerada para o Romaneio " + FloatToStr(romaneio) +
                   ": nenhum pedido aprovado tem itens a faturar. O faturamento não foi realizado.",
               mtWarning, {mbOK});
    return;
  }
  // The result keeps the titles by key, not by printed number, so the closing message can look the
  // numbers up after the renumbering on the next line.
  const BoletosDoRomaneio boletos = AtualizaLinhasDigitaveis(romaneio, empresaRomaneio);
  AtualizaNumeroTitulos(romaneio);
  // Automatic distribution writes its notes inside the run's transaction and is undone with it. By
  // hand, the run is committed first; in the remaining cases neither step happens.
  if (distribuicao == DistribuicaoMarchant::Automatica) GeraNotasMarchant(romaneio);
  if (distribuiAMao) {
    transacao.Commit();
    AbreGeraNotaSaida();
  }
  // The manifest and the stock reclassification take the hand-built notes too: after them, in a
  // transaction of their own; otherwise in the run's.
  data::Transaction depoisDaDistribuicao(*database);
  // The manifest is optional, by company setting, whereas the reclassification is sent for each
  // run that gets this far.
  if (GeraMDFeAutomatico(empresaRomaneio)) GeraMDFe(romaneio, ramo);
  EnviaReclassificacaoFaturamento(FloatToStr(romaneio), "I");
  depoisDaDistribuicao.Commit();
  transacao.Commit();
  // The boleto component's boleto, now that the notes it is of are kept.
  const std::optional<std::string> recusa =
      boletos.componente ? ImprimeBoletoDoComponente(*boletos.componente) : std::nullopt;
  LblMensagem->Caption = "Processamento Concluído!";
  MessageDlg("Processamento Concluído!", mtInformation, {mbOK});
  // The boletos printed by the component and those left to be made later, named by their titles
  // as the committed run holds them.
  const std::string aviso = AvisoBoletos(romaneio, boletos, recusa);
  // Chooses only the icon: a warning when at least one title is left without its boleto,
  // information when the component printed and nothing remained after it.
  const bool semBoleto =
      boletos.naoGerado || recusa || (boletos.componente && !boletos.componente->restantes.empty());
  if (!aviso.empty()) MessageDlg(aviso, semBoleto ? mtWarning : mtInformation, {mbOK});
  LblMensagem->Visible = false;
  ReabreRomaneios(romaneio);
}

namespace {

// "2-1", "2-1 e 3-1", "2-1, 3-1 e 4-1": the titles by their numbers in the database.
std::string NumerosDosTitulos(const std::vector<double>& titulos) {
  std::string numeros;
  // With three titles, index 0 gets no separator, index 1 gets ", " and index 2, the last, gets "
  // e ". With two, index 1 is already the last, so no comma appears.
  for (size_t i = 0; i < titulos.size(); ++i)
    numeros += (i == 0 ? "" : i + 1 == titulos.size() ? " e " : ", ") + edoc::NumeroDoTitulo(titulos[i]);
  return numeros;
}

// "O boleto do título 2-1 não foi gerado", "Os boletos dos títulos 2-1 e 3-1 não foram gerados".
std::string NaoGerados(const std::vector<double>& titulos, const std::string& tambem = "") {
  // An empty list still gives a full sentence, without numbers. The tambem text goes in just
  // before "não", so it must end with its own space, as "também " does.
  if (titulos.empty()) return "Os boletos dos seus títulos " + tambem + "não foram gerados";
  if (titulos.size() == 1) return "O boleto do título " + NumerosDosTitulos(titulos) + " " + tambem + "não foi gerado";
  return "Os boletos dos títulos " + NumerosDosTitulos(titulos) + " " + tambem + "não foram gerados";
}

std::string GeradosDepois(size_t titulos) {
  // Only exactly 1 gives the singular; 0, which comes from a failure with no titles listed, reads
  // as the plural.
  return std::string(titulos == 1 ? "O boleto pode ser gerado depois" : "Os boletos podem ser gerados depois") +
         ", pela tela de títulos a receber.";
}

std::string Minuscula(std::string texto) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char can hold for accented bytes. An empty text is returned as it is.
  if (!texto.empty()) texto[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(texto[0])));
  return texto;
}

}  // namespace

std::string TF_Faturamento::AvisoBoletos(double romaneio, const BoletosDoRomaneio& boletos,
                                         const std::optional<std::string>& recusa) {
  // The cases are tried in order: boletos not generated, no component (empty text, so faturar
  // shows no box), refused by the component, printed by it. The first that applies decides the
  // message.
  const std::string concluido = "O faturamento do romaneio " + FloatToStr(romaneio) + " foi concluído";
  if (boletos.naoGerado) {
    const BoletoNaoGerado& naoGerado = *boletos.naoGerado;
    // The sentence from NaoGerados starts with a capital, so it is lowered to follow "mas": "...,
    // mas o boleto do título 2-1 não foi gerado".
    return concluido + ", mas " + Minuscula(NaoGerados(naoGerado.titulos)) + ":\r" + naoGerado.motivo + "\r" +
           GeradosDepois(naoGerado.titulos.size());
  }
  if (!boletos.componente) return "";
  const BoletoDoComponente& componente = *boletos.componente;
  const std::string titulo = edoc::NumeroDoTitulo(componente.titulo);
  // The titles after the component's in the selection: the boletos end at the component's.
  const std::string restantes =
      componente.restantes.empty()
          ? ""
          : "\r" + NaoGerados(componente.restantes, recusa ? "também " : "") +
                (recusa ? "." : ": a geração dos boletos do romaneio termina no boleto impresso pelo componente.");
  if (recusa) {
    // The refused title is counted along with those after it: 2-1 refused and 3-1 left gives 1 + 1
    // = 2, hence the plural "Os boletos podem ser gerados depois".
    return concluido + ", mas o boleto do título " + titulo + " não foi impresso pelo componente de boletos da conta:\r" +
           *recusa + restantes + "\r" + GeradosDepois(1 + componente.restantes.size());
  }
  // Here the component's own title is done, so only the remaining ones are counted, and the hint
  // about generating later is dropped when there are none.
  return concluido + ". O boleto do título " + titulo +
         " foi impresso pelo componente de boletos da conta, que não o guarda no sistema." + restantes +
         (componente.restantes.empty() ? "" : "\r" + GeradosDepois(componente.restantes.size()));
}

bool TF_Faturamento::PedidosAprovadosAFaturar(double romaneio) {
  data::Query query;
  // Called inside the transaction before generation and again after a rollback, so it runs a fresh
  // query each time instead of keeping a result.
  Abre(query, kSqlPedidosAprovados, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  return query.FieldByName("QUANTIDADE").AsInteger() > 0;
}

int TF_Faturamento::QuantidadeNotasRomaneio(double romaneio) {
  data::Query query;
  Abre(query, kSqlQuantidadeNotasRomaneio, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  return query.FieldByName("QUANTIDADE").AsInteger();
}

bool TF_Faturamento::QuantidadesExportadasConferem(double romaneio) {
  data::Query itens;
  Abre(itens, kSqlItensExportacao, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  // Each exported item is looked up by order and product, and the first mismatch ends the run. A
  // load without such items skips the loop and passes.
  for (; !itens.Eof(); itens.Next()) {
    const std::string descricao = itens.FieldByName("DESCRICAO").AsString();
    data::Query item;
    Abre(item, kSqlValidaPedidoSemLeitor,
         {{"SEQUENCIAL_PEDIDO", itens.FieldByName("SEQUENCIAL_PEDIDO").AsVariant()},
          {"SEQUENCIAL_PRODUTO", itens.FieldByName("SEQUENCIAL_PRODUTO").AsVariant()}});
    if (item.IsEmpty()) Recusa("ATENÇÃO! Produto : " + descricao + ", não encontrato para o Faturamento!");
    // The quantities are compared exactly, with no tolerance: 10.5 to invoice against 10.4
    // exported is refused.
    if (item.FieldByName("QUANTIDADE_PESO").AsFloat() != itens.FieldByName("QUANTIDADE_EXPORTADA").AsFloat())
      Recusa("ATENÇÃO! O produto: " + descricao + ", possui a quantidade a faturar de ( " +
             item.FieldByName("QUANTIDADE_PESO").AsString() + " ) e a quantidade exportada de ( " +
             itens.FieldByName("QUANTIDADE_EXPORTADA").AsString() + " ) !");
  }
  return true;
}

bool TF_Faturamento::FreteConferido() {
  if (Q_Parametros.FieldByName("FECHAMENTO_FRETE_FATURAMENTO").AsInteger() != 1) return true;
  // Modality 0 is a real code, so null is ruled out first; a load without a modality must not be
  // taken for one with code 0.
  const bool modalidadeEmitente = !Q_Romaneio.FieldByName("CODIGO_MODALIDADE_FRETE").IsNull() &&
                                  Q_Romaneio.FieldByName("CODIGO_MODALIDADE_FRETE").AsInteger() == 0;
  if (Q_Romaneio.FieldByName("FRETE").AsString() == "E" && Q_Romaneio.FieldByName("VALOR_FRETE").AsFloat() == 0 &&
      modalidadeEmitente)
    Recusa("ATENÇÃO! Valor do Frete não informado no Romaneio.");
  // Independent of the FRETE field: a load with modality 0 and a freight value of 150 passes the
  // check above but is still refused here while it has no closing date.
  if (modalidadeEmitente && Q_Romaneio.FieldByName("DATA_FECHAMENTO_FRETE").IsNull())
    Recusa("ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o faturamento do Romaneio: " +
           Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsString());
  return true;
}

bool TF_Faturamento::DistribuicaoConferida() {
  if (Q_Parametros.FieldByName("DISTRIBUICAO_MARCHANT").AsString() != "A") return true;
  const bool marchant = Q_Romaneio.FieldByName("MARCHANT").AsFloat() > 0;
  // The company's branch is looked up only when DISTRIBUIR is "C", since && stops at the first
  // false operand. A positive MARCHANT requires the distribution whatever the branch.
  const bool confirmada = Q_Romaneio.FieldByName("DISTRIBUIR").AsString() == "C" &&
                          FrigorificoOuSaboaria(RamoAtividadeEmpresa(Q_Romaneio.FieldByName("CODIGO_EMPRESA").AsFloat()));
  if (!marchant && !confirmada) return true;
  data::Query query;
  Abre(query, kSqlDistribuicao, {{"SEQUENCIAL_ROMANEIO", Q_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()}});
  if (query.FieldByName("QUANTIDADE").AsInteger() == 0) {
    ShowMessage("É necessário fazer a distribuição! ");
    Abort();
  }
  return true;
}

bool TF_Faturamento::TodosPedidosPendentes(double romaneio) {
  data::Query query;
  Abre(query, kSqlPedidosPendentes, {{"SEQUENCIAL_ROMANEIO", Variant(romaneio)}});
  // True as well when both counts are 0, so a load that counts no orders is stopped with the same
  // warning. One order that is not pending, say 4 pending of 5, lets the run continue.
  return query.FieldByName("PEDIDOS").AsInteger() == query.FieldByName("PENDENTES").AsInteger();
}

TDateTime TF_Faturamento::DataDoFaturamento() const {
  // The form has two date editors; the one read depends on whether billing-date control is on, the
  // same parameter that makes b_faturarClick check the date's situation.
  return FparametroControleDataFaturamento == 1 ? AdrockDateTimeEdit3_new->Date() : AdrockDateTimeEdit3->Date();
}

void TF_Faturamento::GeraNotas(double romaneio, const std::string& ramo) {
  // Only the group statement receives the chosen date; the other one is given just the load's key.
  // GeraMDFe must choose by the same test so that notes and manifest follow the same path.
  if (FrigorificoOuSaboaria(ramo))
    Executa(kSqlFaturamentoGrupo, {{"SEQ_ROMANEIO", Variant(romaneio)}, {"DATA", Variant::FromDate(DataDoFaturamento())}});
  else
    Executa(kSqlFaturamento, {{"SEQ_ROMANEIO", Variant(romaneio)}});
}

bool TF_Faturamento::GeraMDFeAutomatico(double codigoEmpresa) {
  data::Query query;
  Abre(query, kSqlGeraMDFeAutomatico, {{"CODIGO_EMPRESA", Variant(codigoEmpresa)}});
  return query.FieldByName("GERA_MDFE_AUTOMATICO").AsInteger() == 1;
}

void TF_Faturamento::GeraMDFe(double romaneio, const std::string& ramo) {
  // Both statements take the same single parameter, so only the text differs between the branches.
  Executa(FrigorificoOuSaboaria(ramo) ? kSqlMDFeGrupo : kSqlMDFe, {{"SEQ_ROMANEIO", Variant(romaneio)}});
}

}  // namespace korva::invoicing
