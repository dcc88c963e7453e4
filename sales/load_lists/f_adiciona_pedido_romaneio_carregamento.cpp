/*
 * Adapts the assembly screen to the loading order: other candidate queries and columns, and its
 * own rules for adding, removing and closing. An add refuses mixes with marchant orders, creates a
 * list or extends the open one, links the orders through IncluiPedidosRomaneio, then rereads both
 * grids and the weight. A removal unlinks the orders by key and deletes the list once it is empty.
 * existe_romaneio selects the numbering: when on, loading orders continue after the list's
 * highest; when off, they are settled after linking or taken from the last row.
 * sequencial_romaneio holds the list's number as text and must be filled before orders are linked,
 * as it is converted to a number there.
 */
#include "sales/load_lists/f_adiciona_pedido_romaneio_carregamento.h"

#include <algorithm>

#include "frame/korva_lookups.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/ui/dialogs.h"
#include "sales/load_lists/romaneio_sql.h"
#include "sales/orders/pedido_consultas.h"

namespace korva::sales {

namespace {

const char* const kMarchantSozinho =
    " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant ! ";

// For statements that return no rows. Values are bound by name; only the key lists built by
// Acrescenta are joined into the text itself.
void Executa(const std::string& sql, const ParametrosSql& parametros) {
  data::Query query("Data_Base");
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

// Builds the inside of an SQL IN list: "" with 10 gives "10", then 11 gives "10,11". The text goes
// into the statement as it is, so only numeric keys belong here.
void Acrescenta(std::string& lista, const Variant& chave) {
  if (!lista.empty()) lista += ",";
  lista += TextoNumero(chave);
}

}  // namespace

TF_AdicionaPedidoRomaneioCarregamento::TF_AdicionaPedidoRomaneioCarregamento(TComponent* owner,
                                                                             ListaPedidoRomaneio& lista)
    : TF_AdicionaPedidoRomaneio(owner, lista) {
  SetName("F_AdicionaPedidoRomaneioCarregamento");
  Caption = "-";
  // A second name for the same button; no other one is created.
  b_Enviar = b_enviar;
  b_Enviar->SetName("b_Enviar");
  // No own-orders box on this screen.
  chkMeusPedidos->Visible = false;
  LBL_A->Visible = false;
  b_Remove->Enabled = b_Remove_Todos->Enabled = true;
  // The first flag chooses region instead of team and the second adds the date filter; the third
  // is true for all four texts here.
  Q_PedidosEquipe.SQL.SetText(romaneio_sql::Candidatos(false, false, true));
  Q_PedidosRegiao.SQL.SetText(romaneio_sql::Candidatos(true, false, true));
  Q_PedidoEquipeFiltroData.SQL.SetText(romaneio_sql::Candidatos(false, true, true));
  Q_PedidoRegiaoFiltroData.SQL.SetText(romaneio_sql::Candidatos(true, true, true));
  Q_Pedidos.SQL.SetText(Q_PedidosEquipe.SQL.Text());
  Q_Pedido_Romaneio.SQL.SetText(romaneio_sql::PedidoRomaneio(true));

  // The base's columns are dropped, not extended. FANTASIA stays at index 5 in both grids, where
  // the base's name switch expects it.
  DBGrid1->ClearColumns();
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"NUMERO_PEDIDO", "Pedido"}, {"DATA_ENTREGA", "Entrega"}, {"DATA_EMISSAO", "Emissão"},
           {"VALOR_TOTAL", "Valor"}, {"CODIGO_CLIENTE", "Código"}, {"FANTASIA", "Nome Fantasia Cliente"},
           {"LOCAL_ENTREGA", "Local de Entrega"}, {"FRETE", "Frete"}, {"CEP", "CEP"}, {"CIDADE", "Cidade"},
           {"UF", "UF"}, {"BAIRRO", "Bairro"}, {"DATA_ENTREGA", "Previsão Embarque"},
           {"PESO_TOTAL_PEDIDO", "Peso Pedido"}})
    DBGrid1->AddColumn(campo, titulo);
  DBGrid2->ClearColumns();
  for (const auto& [campo, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ORDEM_CARREGAMENTO", "Ord."}, {"NUMERO_PEDIDO", "Pedido"}, {"DATA_EMISSAO", "Emissão"},
           {"VALOR_TOTAL", "Valor"}, {"CODIGO_CLIENTE", "Código"}, {"FANTASIA", "Nome Fantasia Cliente"},
           {"LOCAL_ENTREGA", "Local de Entrega"}, {"FRETE", "Frete"}, {"CIDADE", "Cidade"}, {"UF", "UF"},
           {"BAIRRO", "Bairro"}, {"DATA_ENTREGA", "Previsão Embarque"}, {"PESO_TOTAL_PEDIDO", "Peso Pedido"}})
    DBGrid2->AddColumn(campo, titulo);
  // The radio group names the grids' customers as on the other screen, without its change handler.
  rdgNomeSocialRazaoSocial->OnClick = nullptr;
  // With orders in the list Sair is locked and both removals open; without, the reverse.
  Q_Pedido_Romaneio.AfterOpen = [this](data::DataSet& dados) {
    // This handler replaces the base's instead of adding to it, so the number formats have to be
    // set again.
    if (data::Field* valor = dados.FindField("VALOR_TOTAL")) valor->DisplayFormat = ",0.00";
    if (data::Field* peso = dados.FindField("PESO_TOTAL_PEDIDO")) peso->DisplayFormat = "###,###0.000";
    const bool comPedidos = !dados.IsEmpty();
    // The flag is set along with the button because Mostra later copies the flag onto it.
    SairHabilitado = !comPedidos;
    B_Sair->Enabled = !comPedidos;
    b_Remove->Enabled = b_Remove_Todos->Enabled = comPedidos;
  };
}

void TF_AdicionaPedidoRomaneioCarregamento::FormCreate(TObject* Sender) {
  TF_AdicionaPedidoRomaneio::FormCreate(Sender);
  vFiltro_digitacao_pedido = "R";
}

// The team and region parameters are bound only when their flag is on; company and both dates are
// bound for every candidate text, so each text must contain them.
void TF_AdicionaPedidoRomaneioCarregamento::ParametrosPedidos() {
  // The emission range of the order list's two date boxes.
  if (FIsEquipe) Q_Pedidos.ParamByName("CODIGO_EQUIPE_VENDA").SetAsString(Trim(lista_.EqpVenda()));
  if (FIsRegiao) Q_Pedidos.ParamByName("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(lista_.RegVenda());
  Q_Pedidos.ParamByName("CODIGO_EMPRESA").SetAsInteger(lista_.CodigoEmpresa());
  Q_Pedidos.ParamByName("DATA").SetAsDateTime(lista_.DataTelaInicial());
  Q_Pedidos.ParamByName("DATA_FINAL").SetAsDateTime(lista_.DataTelaFinal());
}

// Collects the keys of the listed orders and lets the database total their gross weight. An empty
// list returns early, as "()" is no valid IN list, and Peso keeps its value. The walk leaves the
// query at its end.
void TF_AdicionaPedidoRomaneioCarregamento::MostraPeso() {
  if (Q_Pedido_Romaneio.IsEmpty()) return;
  std::string pedidos;
  for (Q_Pedido_Romaneio.First(); !Q_Pedido_Romaneio.Eof(); Q_Pedido_Romaneio.Next())
    Acrescenta(pedidos, Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  auto peso = AbreConsulta(std::string(romaneio_sql::kPesoCarregamento) + "(" + pedidos + ")", {});
  Peso = FormatFloat("###,###,##0.000", peso->FieldByName("PESO_BRUTO").AsFloat()) + " KG";
}

// Runs before the first order is linked. Abort leaves by an exception without a further message,
// so one differing order stops the whole batch; the message names the first one found. An empty
// key list passes.
void TF_AdicionaPedidoRomaneioCarregamento::ValidaObjetoCustoRomaneio(const std::string& lista,
                                                                     int sequencial_romaneio) {
  if (lista.empty()) return;
  auto diferente = AbreConsulta(std::string(romaneio_sql::kObjetoCustoDiferente) + "(" + lista + ")",
                                {{"SEQUENCIAL_ROMANEIO", Variant(sequencial_romaneio)}});
  if (diferente->IsEmpty()) return;
  MessageDlg("A categoria do pedido (" + TextoNumero(diferente->FieldByName("SEQUENCIAL_PEDIDO").AsVariant()) +
                 ") não possui o mesmo objeto de custo do romaneio!",
             mtError, {mbOK});
  Abort();
}

// `pedidos` must hold at least `count` keys, `lista` the same keys as text, and
// `sequencial_romaneio` a number, since std::stod throws on empty text. Each order of the call is
// given the same `ordem`, so a caller that wants distinct numbers settles them itself.
void TF_AdicionaPedidoRomaneioCarregamento::IncluiPedidosRomaneio(int count, int ordem,
                                                                 const std::vector<double>& pedidos,
                                                                 const std::string& lista,
                                                                 const std::string& sequencial_romaneio) {
  ValidaObjetoCustoRomaneio(lista, static_cast<int>(std::stod(sequencial_romaneio)));
  for (int k = 0; k < count; ++k) {
    // Moves the candidates to this order, because the customer check reads company and customer
    // from the current row.
    if (!Q_Pedidos.Locate("SEQUENCIAL_PEDIDO", Variant(pedidos[k])))
      throw Exception("Pedido " + TextoNumero(Variant(pedidos[k])) + " não está entre os pedidos disponíveis.");
    // Must come before the insert for each order, as the user and date written with it are read
    // from lista_ right after. A refused customer drops only their own order; the loop goes on
    // with the next.
    if (!lista_.validaClienteInadimplenteRomaneio(Q_Pedidos.FieldByName("CODIGO_EMPRESA").AsFloat(),
                                                  Q_Pedidos.FieldByName("CODIGO_CLIENTE").AsFloat()))
      continue;
    Executa(romaneio_sql::kIncluiPedidoCarregamento,
            {{"SEQUENCIAL_ROMANEIO", Variant(std::stod(sequencial_romaneio))},
             {"USUARIO_INCLUSAO_ROMANEIO", Variant(lista_.usuarioInclusaoRomaneio)},
             {"DATA_INCLUSAO_ROMANEIO", Variant::FromDate(lista_.dataInclusaoRomaneio)},
             {"ORDEM_CARREGAMENTO", Variant(ordem)},
             {"SEQUENCIAL_PEDIDO", Variant(pedidos[k])}});
  }
}

void TF_AdicionaPedidoRomaneioCarregamento::b_AdicionaClick() {
  clausula_in.clear();
  count = 0;
  if (Selecionados.empty()) {
    MessageDlg("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !", mtError,
               {mbOK});
    return;
  }
  // Remembered because the marchant count below walks the candidates' cursor.
  const int linhaAtual = Q_Pedidos.RecNo();
  std::vector<int> linhas = Selecionados;
  // Sorted and without repeats, so orders join in grid order and each one once: rows 7, 3, 3
  // become 3, 7.
  std::sort(linhas.begin(), linhas.end());
  linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
  // Counted over the whole selection before anything is written. One marchant in a selection of
  // one passes; one among three, or two of two, is refused.
  int marchant = 0;
  for (int linha : linhas) {
    Q_Pedidos.SetRecNo(linha);
    if (EhMarchant(Q_Pedidos)) ++marchant;
  }
  Q_Pedidos.SetRecNo(linhaAtual);
  // One marchant order goes alone; nothing is left out here.
  if (marchant > 0 && !(marchant == 1 && linhas.size() == 1)) {
    MessageDlg(kMarchantSozinho, mtError, {mbOK});
    return;
  }
  // Kept in a variable, since the list query is opened further down and the numbering after it
  // still needs to know that the list began here.
  const bool novo = !Q_Pedido_Romaneio.Active();
  if (novo) {
    ordem = 1;
    sequencial_romaneio.clear();
    codigo_empresa = 0;
    // Without a list number nothing can be linked, so giving up here leaves the orders as they
    // were.
    if (!CriaRomaneio()) return;
    TituloRomaneio = " Romaneio Número - " + sequencial_romaneio;
    ordem_carregamento = MaiorOrdemCarregamento();
  } else {
    if (Q_Pedido_Romaneio.FieldByName("MARCHANT").AsFloat() > 0 && Q_Pedidos.FieldByName("COMPOSICAO").AsString() == "R") {
      MessageDlg("O Romaneio já possui um represente Marchant. Crie um novo Romaneio!! ", mtInformation, {mbOK});
      return;
    }
    ordem_carregamento = MaiorOrdemCarregamento();
    clausula_in.clear();
  }
  sequencialPedidosIncluir.clear();
  for (int linha : linhas) {
    Q_Pedidos.SetRecNo(linha);
    const double chave = Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
    // With a list opened earlier, each order gets its own number before it is linked: if the
    // highest is 5, two orders are written as 6 and 7, and ordem_carregamento ends at 7.
    if (existe_romaneio) GravaOrdemCarregamento(chave, ordem_carregamento + 1);
    Acrescenta(clausula_in, Variant(chave));
    ++ordem_carregamento;
    ++count;
    sequencialPedidosIncluir.push_back(chave);
  }
  IncluiPedidosRomaneio(count, ordem_carregamento, sequencialPedidosIncluir, clausula_in, sequencial_romaneio);
  RelePedidosERomaneio();
  if (!existe_romaneio) {
    if (novo) {
      // A list started by this click has no earlier numbers to keep, so it can be numbered as a
      // whole.
      RenumeraRomaneio();
    } else {
      // The orders just added share the list's number of orders as their loading order.
      const Variant quantidade = Q_Pedido_Romaneio.FieldByName("QUANTIDADE_REGISTROS").AsVariant();
      for (double chave : sequencialPedidosIncluir) GravaOrdemCarregamento(chave, quantidade.AsDouble());
    }
    AbreRomaneio();
    // Shows the end of the list after it has been reopened.
    Q_Pedido_Romaneio.Last();
  }
  MostraPeso();
  SairHabilitado = false;
  EnviarHabilitado = true;
  RelePedidosERomaneio();
}

void TF_AdicionaPedidoRomaneioCarregamento::b_Adiciona_TodosClick() {
  if (Q_Pedidos.Active() && !Q_Pedidos.IsEmpty() && Q_Pedidos.FieldByName("QTDE_MARCHANT").AsFloat() > 1) {
    MessageDlg(kMarchantSozinho, mtError, {mbOK});
    return;
  }
  clausula_in.clear();
  count = 0;
  // Reads the candidates again, so the batch is taken from the database's present state and not
  // from what the grid last showed.
  AbrePedidos();
  if (Q_Pedidos.IsEmpty()) return;
  // The keys are copied out first because the steps below reread Q_Pedidos, which would upset a
  // loop walking it.
  std::vector<double> todos;
  for (Q_Pedidos.First(); !Q_Pedidos.Eof(); Q_Pedidos.Next())
    todos.push_back(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
  Q_Pedidos.First();
  if (!Q_Pedido_Romaneio.Active()) {
    codigo_empresa = 0;
    sequencial_romaneio.clear();
    if (!CriaRomaneio()) return;
    TituloRomaneio = " Romaneio Número - " + sequencial_romaneio;
    ordem_carregamento = MaiorOrdemCarregamento();
    sequencialPedidosIncluir.clear();
    for (double chave : todos) {
      if (existe_romaneio) GravaOrdemCarregamento(chave, ordem_carregamento + 1);
      Acrescenta(clausula_in, Variant(chave));
      ++ordem_carregamento;
      ++count;
      sequencialPedidosIncluir.push_back(chave);
    }
    // The new list takes all orders in one call, so a single differing cost object keeps every one
    // of them out.
    IncluiPedidosRomaneio(count, ordem_carregamento, sequencialPedidosIncluir, clausula_in, sequencial_romaneio);
    RelePedidosERomaneio();
    if (!existe_romaneio) {
      RenumeraRomaneio();
      AbreRomaneio();
    }
  } else {
    clausula_in.clear();
    ordem_carregamento = MaiorOrdemCarregamento();
    // One order at a time, each checked on its own: the orders met before a refusal stay linked.
    for (double chave : todos) {
      // Rereads on each turn, so the last row seen below includes the order linked just before.
      RelePedidosERomaneio();
      if (existe_romaneio) {
        if (sequencial_romaneio.empty())
          sequencial_romaneio = TextoNumero(Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
        // Numbers count up from the highest: with 5 the orders get 6, 7, 8. An order refused for
        // its customer still uses up its number, so refusing 6 makes the next one 7.
        IncluiPedidosRomaneio(1, ordem_carregamento + 1, {chave}, TextoNumero(Variant(chave)), sequencial_romaneio);
      } else {
        Q_Pedido_Romaneio.Last();
        // Here the number comes from the last row each time: after 5 the order gets 6, and if it
        // is refused the next one gets 6 again.
        ordem_carregamento = Q_Pedido_Romaneio.FieldByName("ORDEM_CARREGAMENTO").AsInteger() + 1;
        sequencial_romaneio = TextoNumero(Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant());
        if (!sequencial_romaneio.empty())
          IncluiPedidosRomaneio(1, ordem_carregamento, {chave}, TextoNumero(Variant(chave)), sequencial_romaneio);
      }
      ++ordem_carregamento;
    }
    RelePedidosERomaneio();
  }
  MostraPeso();
  SairHabilitado = false;
  EnviarHabilitado = true;
}

// Checks every row before any statement runs, so one invoiced order ('F') refuses the whole
// removal and nothing is unlinked. The rows are RecNo values of the list as now open. An empty
// vector runs no statement and still returns true.
bool TF_AdicionaPedidoRomaneioCarregamento::RetiraLinhas(const std::vector<int>& linhas) {
  std::string pedidos;
  for (int linha : linhas) {
    Q_Pedido_Romaneio.SetRecNo(linha);
    if (Q_Pedido_Romaneio.FieldByName("SITUACAO").AsString() == "F") {
      MessageDlg("Operação não Permitida! O Pedido (" +
                     TextoNumero(Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO").AsVariant()) + "), está Faturado!",
                 mtError, {mbOK});
      return false;
    }
    Acrescenta(pedidos, Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO").AsVariant());
  }
  clausula_in = pedidos;
  // The keys are the list's own order numbers, written as numbers.
  if (!pedidos.empty()) Executa(std::string(romaneio_sql::kRetiraPedidosLista) + "(" + pedidos + ")", {});
  return true;
}

// Decides by the list as reread after the removal. An emptied list is deleted and closed; one with
// orders left gets its weight renewed and stays open unless `fechaSempre`. Taking one of three
// orders out with "<" keeps the list open, while "<<" closes it even if orders remain.
void TF_AdicionaPedidoRomaneioCarregamento::EsvaziaOuExclui(bool fechaSempre) {
  RelePedidosERomaneio();
  if (!Q_Pedido_Romaneio.IsEmpty()) {
    MostraPeso();
    if (!fechaSempre) return;
  } else {
    Executa(romaneio_sql::kExcluiRomaneioSemItens, {{"ROMANEIO", Variant(std::stod(sequencial_romaneio))}});
  }
  FechaRomaneio();
}

void TF_AdicionaPedidoRomaneioCarregamento::b_RemoveClick() {
  if (SelecionadosRomaneio.empty()) {
    MessageDlg("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !", mtError,
               {mbOK});
    return;
  }
  std::vector<int> linhas = SelecionadosRomaneio;
  std::sort(linhas.begin(), linhas.end());
  linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
  if (!RetiraLinhas(linhas)) return;
  // The row numbers are dropped before the list is reread, as they would then point at other
  // orders.
  SelecionadosRomaneio.clear();
  EsvaziaOuExclui(false);
}

void TF_AdicionaPedidoRomaneioCarregamento::b_Remove_TodosClick() {
  // Only the orders without expedited lots leave.
  std::vector<int> linhas;
  // Record numbers begin at 1, so the last row is RecordCount itself. If every order has expedited
  // lots, `linhas` stays empty, nothing is unlinked and the list is still closed.
  for (int linha = 1; linha <= Q_Pedido_Romaneio.RecordCount(); ++linha) {
    Q_Pedido_Romaneio.SetRecNo(linha);
    if (Q_Pedido_Romaneio.FieldByName("QDTE_EXPEDIDO").AsFloat() == 0) linhas.push_back(linha);
  }
  if (!RetiraLinhas(linhas)) return;
  EsvaziaOuExclui(true);
}

void TF_AdicionaPedidoRomaneioCarregamento::Q_Pedido_RomaneioAfterScroll() {
  // The base runs first so that the test below has the last word on RemoveHabilitado. The scroll
  // handler copies that flag to both removal buttons, so standing on an order with expedited lots
  // disables "<<" too.
  TF_AdicionaPedidoRomaneio::Q_Pedido_RomaneioAfterScroll();
  if (Q_Pedido_Romaneio.Active() && !Q_Pedido_Romaneio.IsEmpty())
    RemoveHabilitado = Q_Pedido_Romaneio.FieldByName("QDTE_EXPEDIDO").AsFloat() <= 0;
}

// Neither parameter is needed: closing depends only on the list, and a refusal shows no message
// from here.
bool TF_AdicionaPedidoRomaneioCarregamento::FormCloseQuery(TComponent* /*owner*/, const std::string& /*observacoes*/) {
  // The list must be sent or emptied first.
  return !Q_Pedido_Romaneio.Active() || Q_Pedido_Romaneio.IsEmpty();
}

bool TF_AdicionaPedidoRomaneioCarregamento::AbreRomaneioUsuario(double romaneio) {
  // The flag is set only after the base has opened the list; on a failure the numbering mode stays
  // as it was. FormShow turns it off again at the next showing.
  if (!TF_AdicionaPedidoRomaneio::AbreRomaneioUsuario(romaneio)) return false;
  // Later adds keep the list's loading orders and continue after its highest one.
  existe_romaneio = true;
  return true;
}

}  // namespace korva::sales
