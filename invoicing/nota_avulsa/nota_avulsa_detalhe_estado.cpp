// The manual-invoice header: showing a note, the enabling that follows its state and the
// conditions of single controls, the number suggestion, saving and closing the form.
#include <string>

#include "frame/forms/habilita_controles.h"
#include "frame/korva_lookups.h"
#include "invoicing/nota_avulsa/f_nota_avulsa.h"
#include "invoicing/nota_avulsa/f_nota_avulsa_detalhe.h"
#include "invoicing/nota_avulsa/nota_avulsa_numeracao.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/data/database.h"
#include "platform/data/transaction.h"
#include "platform/ui/dialogs.h"

namespace korva::invoicing {

namespace {

// Read once per FormShow. A note whose category has no row here gets Null for each column, which
// the code below turns into 0 or an empty text, so the category's options are simply off.
constexpr const char* kSqlCategoria = R"(/*PRG #4486*/
SELECT NFE_TRANSMITIDA_FORA_SISTEMA, SUB_OPERACAO, OBRIGATORIO_TITULO_RECEBER, NOTA_TRANSFERENCIA_ICMS
  FROM korva_ven.CATEGORIA_PEDIDO
 WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO)";

// The receivables linked to a note.
constexpr const char* kSqlVinculosTitulo = R"(/*PRG #4486*/
SELECT COUNT(1) VINCULOS_TITULO
  FROM korva_fin.RELACIONAMENTO_TITULO_RECEBER
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)";

// Written into a new note's observations only, when the billing calculation is METODO_E.
constexpr const char* kObservacaoDiferido =
    "ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00.";

// These four letters lock the form when it is shown. Any other value, an empty one included,
// leaves the note open for editing.
bool Fechada(const std::string& situacao) {
  return situacao == "G" || situacao == "I" || situacao == "C" || situacao == "R";
}

// An unset flag counts as 0. Values other than 0 and 1 are kept as they are, so callers compare
// with the exact number they mean.
int Inteiro(const Variant& valor) { return valor.IsNullOrEmpty() ? 0 : valor.AsInteger(); }
std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

// Menu items don't descend from TControl, hence the second overload. A call can't mix the two
// kinds in one list.
void Habilita(std::initializer_list<TControl*> controles, bool enabled) {
  for (TControl* controle : controles) controle->Enabled = enabled;
}

void Habilita(std::initializer_list<TMenuItem*> itens, bool enabled) {
  for (TMenuItem* item : itens) item->Enabled = enabled;
}

}  // namespace

// Either source is enough: the company parameter at 1, or utiliza_nfe and tipo_ambiente both at 1.
// With the parameter at 0, utiliza_nfe 1 and tipo_ambiente 2, the answer is false. The last two
// are loaded in FormShow, so an earlier call would judge by old values.
bool TF_Nota_Avulsa_Detalhe::NumeracaoControlada() const {
  const bool controla = Q_Parametros.Active() && !Q_Parametros.IsEmpty() &&
                        Inteiro(Q_Parametros.FieldByName("CONTROLA_NUMERACAO_NOTA").Value()) == 1;
  return controla || (utiliza_nfe == 1 && tipo_ambiente == 1);
}

// Works from the general to the particular: company and category options are read first, the
// detail queries reopened next, and only then is the enabling decided, because the conditions
// depend on what those queries hold.
void TF_Nota_Avulsa_Detalhe::FormShow(TObject* Sender) {
  tituloPerguntado_ = false;
  FirstTabField = DBEditEspecie;
  TF_DetailGrid2::FormShow(Sender);

  const Variant empresaAtual = EmpresaAtual();
  utiliza_nfe = Inteiro(BuscaValor("korva_ven.parametros", "UTILIZA_NFE", "CODIGO_EMPRESA", "", empresaAtual));
  tipo_ambiente =
      Inteiro(BuscaValor("korva_ven.parametros", "IDENTIFICACAO_AMBIENTE_NFE", "CODIGO_EMPRESA", "", empresaAtual));

  data::Query& nota = Nota();
  MainTable = &nota;
  // The series, species and number the note had on opening. SugereNumeroNota compares with the
  // first two and gives back the third when the user returns to the original pair.
  serie_inicial = nota.FieldByName("SERIE").AsString();
  especie_inicial = nota.FieldByName("ESPECIE").AsString();
  nota_inicial = nota.FieldByName("NOTA_SAIDA").AsFloat();
  // Keeps DBEdit13 and SpeedButton1 off through CondicaoPropriedade too, which runs each time the
  // conditions are reapplied and would otherwise switch them on for an open note.
  propriedadeHabilitada_ = false;
  DBEdit13->Enabled = false;
  SpeedButton1->Enabled = false;

  data::Query categoria("Data_Base");
  categoria.Name = "Q_CategoriaNota";
  categoria.SQL.SetText(kSqlCategoria);
  categoria.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetValue(nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
  categoria.Open();
  const auto daCategoria = [&](const char* campo) {
    return categoria.IsEmpty() ? Variant::Null() : categoria.FieldByName(campo).Value();
  };
  const bool transmitidaFora = Inteiro(daCategoria("NFE_TRANSMITIDA_FORA_SISTEMA")) == 1;
  if (transmitidaFora) b_conferir_nota->Enabled = true;
  Fechar1->Enabled = true;
  pnlEmbarque->Visible = Texto(daCategoria("SUB_OPERACAO")) == "EXP";
  vObrigatorioTituloReceber = Inteiro(daCategoria("OBRIGATORIO_TITULO_RECEBER"));
  NFE_transferencia_icms = Inteiro(daCategoria("NOTA_TRANSFERENCIA_ICMS"));

  PageControl1->SetActivePage(TabSheet1);
  ReabreItens();
  // Must come before NumeracaoControlada and the fiscal seal test below, since both read
  // Q_Parametros.
  ReabreParametros();
  ReabreModalidades();

  const std::string situacao = nota.FieldByName("SITUACAO").AsString();
  // Two different fields decide: SITUACAO_NOTA whether the button responds, SITUACAO together with
  // the category whether it is seen at all.
  B_Cancela->Enabled = nota.FieldByName("SITUACAO_NOTA").AsString() != "C";
  B_Cancela->Visible = transmitidaFora && situacao == "I";

  if (NumeracaoControlada()) {
    Habilita({DBEdit2, DBEditEspecie, DBEditSerie, DBEditChaveAcesso}, false);
    DBEditChaveAcesso->Color = clBtnFace;
    // SetFocus raises an error on a control that can't take the focus, so both conditions are
    // tested first.
    if (DBEdit17->Enabled && DBEdit17->CanFocus()) DBEdit17->SetFocus();
  } else {
    Habilita({DBEdit2, DBEditEspecie, DBEditSerie}, true);
  }

  const bool selo = !Q_Parametros.IsEmpty() && Inteiro(Q_Parametros.FieldByName("UTILIZA_SELO_FISCAL").Value()) == 1;
  DBEditSeloFiscal->Visible = selo;
  DBEditSeloFiscal->Enabled = selo;
  LabelSeloFiscal->Visible = selo;
  // The mask asks for seven digits, a space and a check position of one digit. It is set only
  // where the seal is in use.
  if (selo) nota.FieldByName("SELO_FISCAL").EditMask = "0000000 0";

  const bool complemento = Inteiro(ValorConfig("VISUALIZA_NUMERO_COMPLEMENTO")) == 1;
  DBEditNumeroComplemento->Visible = complemento;
  LabelA->Visible = complemento;
  // Without the complement field the check box moves into the place of its label. With it, the box
  // stands 8 pixels to the right: a field at 200 with width 60 puts it at 268.
  DBCheckNotaManual->Left = complemento ? DBEditNumeroComplemento->Left + DBEditNumeroComplemento->Width + 8
                                        : LabelA->Left;

  ReabreTitulos();
  ReabreTributacao();
  // The 0 after the first semicolon leaves the literal space out of the stored value: ABC 1D23 is
  // kept as ABC1D23.
  nota.FieldByName("PLACA_VEICULO").EditMask = "aaa 9a99;0;_";
  const std::string calculo = Texto(ValorConfig("CALCULO_FATURAMENTO"));
  DBCheckNotaManual->Visible = calculo == "METODO_A";

  const Variant exibePedido =
      BuscaValor("korva_ven.parametros", "EXIBIR_PEDIDO_NOTA_AVULSA", "CODIGO_EMPRESA", "", empresaAtual);
  // Only 0 and 1 are obeyed: 0 hides the four order controls and 1 shows them. Null or another
  // number leaves their visibility untouched.
  if (!exibePedido.IsNullOrEmpty() && (exibePedido.AsInteger() == 0 || exibePedido.AsInteger() == 1)) {
    for (TControl* controle : std::initializer_list<TControl*>{LabelPedido, DBEditPedido, DBEditEmissaoPedido, b_pedido})
      controle->Visible = exibePedido.AsInteger() == 1;
  }
  // Limited to insertion, so that opening a stored note never overwrites its observations.
  if (calculo == "METODO_E" && nota.State() == data::DataSetState::dsInsert)
    nota.FieldByName("OBSERVACOES_ADICIONAIS").SetAsString(kObservacaoDiferido);

  HabilitaClientePorTitulos();
  ConfiguraPaineisCategoria();
  HabilitaCupom();
  // Settles the enabling according to the state read above. It also sets the caption that
  // PodeHabilitar reads, so conditions evaluated before this call may still reflect the note shown
  // previously.
  AtivaDesativaTela(!Fechada(situacao));
  valida_cfop = Inteiro(nota.FieldByName("VALIDA_CFOP").Value());
  // Placed after AtivaDesativaTela, which hands whole panels to HabilitaControles. Set earlier,
  // this could be undone there.
  DBEditDesconto->Enabled = false;
  LabelDesconto->Enabled = false;

  ReabreDocumentos();
  tbsContainer->TabVisible = CategoriaInformaOS(nota.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Value());
  ReabreContainers();
}

// Looks up the electronic note once and keeps the answer in cupomLiberado_, so CondicaoCupom can
// run again without a query. Only situation "A" blocks the coupon. No row found, a hidden panel or
// a note not in edit leaves it free.
void TF_Nota_Avulsa_Detalhe::HabilitaCupom() {
  cupomLiberado_ = true;
  if (PainelCupomFiscal->Visible && Nota().State() == data::DataSetState::dsEdit) {
    const Variant situacao = BuscaValor("korva_nfe.nota_fiscal", "SITUACAO", "ID_NOTA_FISCAL", "",
                                        Nota().FieldByName("ID_NOTA_FISCAL").Value());
    cupomLiberado_ = Texto(situacao) != "A";
  }
  CondicaoCupom();
}

// Unlike the other conditions it doesn't leave early for a transfer note: PodeHabilitar is then
// false and the fields are switched off and greyed. The button b_ecf keeps its colour.
void TF_Nota_Avulsa_Detalhe::CondicaoCupom() {
  const bool liberado = PodeHabilitar() && cupomLiberado_;
  for (TControl* controle : std::initializer_list<TControl*>{DBEdit26, b_ecf, DBEdit25, DBEditDataCupom}) {
    controle->Enabled = liberado;
    if (controle != b_ecf) controle->Color = liberado ? clWindow : clMenu;
  }
}

// The button's caption is the form's record of whether the note is closed. The comparison is
// exact, ampersand included, so a changed text must be changed in AtivaDesativaTela as well, or
// closed notes would count as open.
bool TF_Nota_Avulsa_Detalhe::PodeHabilitar() const {
  return !RestricaoTransferencia && b_conferir_nota->Caption != "&Reabrir";
}

// The captions change first because the conditions applied at the end read them. The panels are
// then switched as a whole, and AplicaCondicoes narrows the result control by control.
void TF_Nota_Avulsa_Detalhe::AtivaDesativaTela(bool Status) {
  b_conferir_nota->Caption = Status ? "Fec&har" : "&Reabrir";
  b_conferir_nota->Hint = Status ? "Efetua o Fechamento da Nota Fiscal" : "Reabri a Nota Fiscal";
  Fechar1->Caption = Status ? "Fecha&r" : "&Reabrir";
  // A transfer note keeps what the list allowed it.
  if (RestricaoTransferencia) return;
  HabilitaControles(*Panel1, Status);
  HabilitaControles(*PageControl1, Status);
  Habilita({DBGridContainer, b_ModificaContainer, b_ExcluiContainer}, Status);
  AplicaCondicoes();
}

void TF_Nota_Avulsa_Detalhe::AplicaCondicoes() {
  CondicaoItens();
  CondicaoTitulos();
  CondicaoContainers();
  CondicaoTributacao();
  CondicaoPropriedade();
  CondicaoCupom();
}

// The category can be changed only while there are no items, and items can be modified or removed
// only once there are some. In an open note the two groups are therefore always opposites; in a
// closed one both are off. A closed query counts as having no items.
void TF_Nota_Avulsa_Detalhe::CondicaoItens() {
  if (RestricaoTransferencia) return;
  const bool aberta = PodeHabilitar();
  const bool temItens = Q_Item_Servico.Active() && !Q_Item_Servico.IsEmpty();
  Habilita({DBEdit17, b_categoria}, aberta && !temItens);
  Habilita({b_modifica_item, b_exclui_item}, aberta && temItens);
  Habilita({Modifica1, Exclui1}, aberta && temItens);
}

// Same pattern for the customer, which is fixed as soon as the note has receivables.
void TF_Nota_Avulsa_Detalhe::CondicaoTitulos() {
  if (RestricaoTransferencia) return;
  const bool aberta = PodeHabilitar();
  const bool temTitulos = Q_Titulo_Receber.Active() && !Q_Titulo_Receber.IsEmpty();
  Habilita({DBEdit1, b_cliente}, aberta && !temTitulos);
  Habilita({b_modifica_titulo, b_exclui_titulo}, aberta && temTitulos);
  Habilita({Modifica2, Exclui2}, aberta && temTitulos);
}

// AtivaDesativaTela has just enabled these buttons along with the grid; here they go off again if
// there is no container to act on.
void TF_Nota_Avulsa_Detalhe::CondicaoContainers() {
  if (RestricaoTransferencia) return;
  const bool temContainers = Q_Container.Active() && !Q_Container.IsEmpty();
  Habilita({b_ModificaContainer, b_ExcluiContainer}, PodeHabilitar() && temContainers);
}

void TF_Nota_Avulsa_Detalhe::CondicaoPropriedade() {
  if (RestricaoTransferencia) return;
  Habilita({DBEdit13, SpeedButton1}, PodeHabilitar() && propriedadeHabilitada_);
}

// Acts only while editing and with the company parameter at 1; the electronic invoice settings
// that NumeracaoControlada also accepts don't count here.
void TF_Nota_Avulsa_Detalhe::SugereNumeroNota() {
  data::Query& nota = Nota();
  if (!Editando()) return;
  if (Q_Parametros.IsEmpty() || Inteiro(Q_Parametros.FieldByName("CONTROLA_NUMERACAO_NOTA").Value()) != 1) return;
  const std::string serie = nota.FieldByName("SERIE").AsString();
  const std::string especie = nota.FieldByName("ESPECIE").AsString();
  if (serie == serie_inicial && especie == especie_inicial) {
    nota.FieldByName("NOTA_SAIDA").SetAsFloat(nota_inicial);
    return;
  }
  FiltroNumeroNota filtro{especie, serie, especie, serie};
  filtro.especieIgnoraCaixa = false;
  const Variant empresa = nota.FieldByName("CODIGO_EMPRESA").Value();
  // The function passed along holds copies of the company and filter, so lista_ can compute a
  // fresh number after this method has returned.
  lista_.PropoeNumero(PulaMilhao(ProximoNumeroNota(empresa, filtro)),
                      [empresa, filtro] { return PulaMilhao(ProximoNumeroNota(empresa, filtro)); });
}

// A failed save: nothing of it stays in the database and the user goes on typing.
void TF_Nota_Avulsa_Detalhe::Desfaz(data::Database& database) {
  // The failure may come before ComecaGravacao has opened a transaction, and then there is nothing
  // to roll back.
  if (database.InTransaction()) database.Rollback();
  // Only a record already back in browse is reopened. One still in edit or insert keeps its state,
  // and with it what the user typed.
  if (MainTable->State() == data::DataSetState::dsBrowse && !MainTable->IsEmpty()) MainTable->Edit();
}

// The note's checks and questions come first, with no lock taken; the transaction starts as the
// note is written (ComecaGravacao), unless a caller holds one.
void TF_Nota_Avulsa_Detalhe::B_GravaClick(TObject* /*Sender*/) {
  data::Database& database = MainTable->GetDatabase();
  try {
    // A record not being edited has nothing to post, but may still have pending changes, so the
    // transaction is started directly.
    if (MainTable->State() == data::DataSetState::dsEdit || MainTable->State() == data::DataSetState::dsInsert)
      MainTable->Post([this] { ComecaGravacao(false); });
    else
      ComecaGravacao(false);
    MainTable->ApplyUpdates();
    OnCommit(false);
    database.Commit();
  } catch (const EAbort&) {
    // An EAbort goes on as it is, because it ends the operation silently. Other errors are passed
    // on below with their text.
    Desfaz(database);
    throw;
  } catch (const std::exception& erro) {
    Desfaz(database);
    throw Exception(erro.what());
  }
  // Pending changes are discarded only after the database commit. Done earlier, a failed save
  // would leave nothing to try again with.
  MainTable->CommitUpdates();
  lista_.AvisaNumeroGravado();
  Close();
}

// The list is told of the number only if the base save returns without an exception.
void TF_Nota_Avulsa_Detalhe::Grava() {
  TF_DetailGrid2::Grava();
  lista_.AvisaNumeroGravado();
}

// CondicaoTitulos may have locked the customer for the previous note; a new one has to be able to
// choose it.
void TF_Nota_Avulsa_Detalhe::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  DBEdit1->Enabled = true;
}

void TF_Nota_Avulsa_Detalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  data::Query& nota = Nota();
  // Taken before the base runs, since closing may save, cancel or change the current record.
  // Comparing keys afterwards shows whether it is still the same note.
  const Variant chave = nota.Active() && !nota.IsEmpty() ? ChaveNota() : Variant::Null();
  TF_DetailGrid2::FormClose(Sender, Action);
  // caNone means the form stays open, so neither the question nor the reload may happen.
  if (Action == caNone) return;
  // Only a stored note is offered receivables: a new note given up has none to receive.
  const bool gravada = !chave.IsNullOrEmpty() && nota.Active() && nota.State() == data::DataSetState::dsBrowse &&
                       !nota.IsEmpty() && Texto(ChaveNota()) == Texto(chave) &&
                       !BuscaValor("korva_mat.nota_saida", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", "", chave)
                            .IsNullOrEmpty();
  // A note just closed was asked already, and its receivable generated with the close.
  if (gravada && !tituloPerguntado_ && PerguntaGeraTitulo()) GeraTitulos();
  // Nothing is left to save here: the base asked about any change.
  if (Editando()) nota.Cancel();
  nota.Close();
  nota.Open();
}

// COUNT returns one row even when nothing matches, so the first field can be read without testing
// for an empty result.
double TF_Nota_Avulsa_Detalhe::VinculosTitulo(const Variant& nota) {
  data::Query vinculos("Data_Base");
  vinculos.Name = "Q_VinculosTitulo";
  vinculos.SQL.SetText(kSqlVinculosTitulo);
  vinculos.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(nota);
  vinculos.Open();
  return vinculos.Fields(0).AsFloat();
}

// The tests in memory come first and the count in the database last, so it is queried only when
// the rest allows the question. A payment condition made only of blanks counts as missing.
bool TF_Nota_Avulsa_Detalhe::PerguntaGeraTitulo() {
  data::Query& nota = Nota();
  if (vObrigatorioTituloReceber == 2 || Trim(nota.FieldByName("CODIGO_CONDICAO_PAGAMENTO").AsString()).empty() ||
      nota.FieldByName("ID_ESPECIE_COBRANCA").IsNull() || VinculosTitulo(ChaveNota()) > 0)
    return false;
  return MessageDlg("Não existe título gerado para esta nota! Deseja gerar um título neste momento?", mtConfirmation,
                    mbYesNo) == mrYes;
}

void TF_Nota_Avulsa_Detalhe::GeraTitulos() {
  data::Transaction transacao(Nota().GetDatabase());
  const bool gerados = GeraTitulosSemVinculos();
  // Committed before the message appears, so no transaction stays open while the user reads it.
  // This happens even when nothing was generated.
  transacao.Commit();
  if (!gerados) MessageDlg("O título desta nota já foi gerado por outro usuário.", mtInformation, {mbOK});
}

// Counted again under the database's lock, in the transaction that generates them: another clerk
// may have generated the note's receivables since this one found none.
bool TF_Nota_Avulsa_Detalhe::GeraTitulosSemVinculos() {
  // False tells GeraTitulos that receivables already existed and none were added. The caller owns
  // the transaction, and the commit is left to it.
  if (VinculosTitulo(ChaveNota()) > 0) return false;
  Q_Gera_Titulo.ParamByName("SEQUENCIAL_NOTA_SAIDA").SetValue(ChaveNota());
  Q_Gera_Titulo.ExecSQL();
  return true;
}

}  // namespace korva::invoicing
