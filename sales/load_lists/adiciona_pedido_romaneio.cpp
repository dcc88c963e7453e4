/*
 * Moves candidate orders into a load list, either the one open on the screen or one created or
 * picked during the add. The chosen rows are split into marchant and normal orders, the list is
 * settled, the orders are linked by key, and both queries are read again before weight, count and
 * buttons are refreshed. Whether Q_Pedido_Romaneio is active selects the new-list or open-list
 * path; existe_romaneio, set when a list is picked in the dialog, selects how loading places are
 * given. CriaRomaneio copies data from the row Q_Pedidos stands on, so that row must be positioned
 * first.
 */
#include "sales/load_lists/adiciona_pedido_romaneio.h"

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

void Mensagem(const std::string& texto, TMsgDlgType tipo) { MessageDlg(texto, tipo, TMsgDlgButtons{mbOK}, 0); }

std::string MensagemMarchantExcluido(const std::string& textoMarchant) {
  return " É necessário criar um Romaneio para cada Pedido de Representante do tipo Marchant! Os pedidos: " +
         textoMarchant + "não serão incluidos no romaneio!";
}

// Uses a new query per statement, so the open data sets keep their rows and position and see the
// change only when they are opened again.
void Executa(const std::string& sql, const ParametrosSql& parametros) {
  data::Query query("Data_Base");
  query.SQL.SetText(sql);
  for (const auto& [nome, valor] : parametros) query.ParamByName(nome).SetValue(valor);
  query.ExecSQL();
}

// The comma goes before a key and is left out for the first one, so keys 101 and 102 give
// "101,102" with nothing to trim at the end.
void AcrescentaChave(std::string& lista, double chave) {
  if (!lista.empty()) lista += ",";
  lista += TextoNumero(Variant(chave));
}

}  // namespace

AdicionaPedidoRomaneio::AdicionaPedidoRomaneio(ListaPedidoRomaneio& lista)
    : Q_PedidosEquipe("Data_Base"),
      Q_PedidosRegiao("Data_Base"),
      Q_PedidoEquipeFiltroData("Data_Base"),
      Q_PedidoRegiaoFiltroData("Data_Base"),
      Q_Pedidos("Data_Base"),
      Q_Pedido_Romaneio("Data_Base"),
      lista_(lista) {
  Q_PedidosEquipe.Name = "Q_PedidosEquipe";
  Q_PedidosRegiao.Name = "Q_PedidosRegiao";
  Q_PedidoEquipeFiltroData.Name = "Q_PedidoEquipeFiltroData";
  Q_PedidoRegiaoFiltroData.Name = "Q_PedidoRegiaoFiltroData";
  Q_Pedidos.Name = "Q_Pedidos";
  Q_Pedido_Romaneio.Name = "Q_Pedido_Romaneio";
  // Until the screen is shown the candidates are the team's template (FormShow chooses).
  Q_Pedidos.SQL.SetText(romaneio_sql::Candidatos(false, false));
  // The first argument selects the region text instead of the team text, the second the variant
  // with the delivery-date range. These queries just hold SQL that is copied into Q_Pedidos.
  Q_PedidosEquipe.SQL.SetText(romaneio_sql::Candidatos(false, false));
  Q_PedidosRegiao.SQL.SetText(romaneio_sql::Candidatos(true, false));
  Q_PedidoEquipeFiltroData.SQL.SetText(romaneio_sql::Candidatos(false, true));
  Q_PedidoRegiaoFiltroData.SQL.SetText(romaneio_sql::Candidatos(true, true));
  Q_Pedido_Romaneio.SQL.SetText(romaneio_sql::PedidoRomaneio());
  // Which customers' orders a user sees is read before each reading of the candidates.
  Q_Pedidos.BeforeOpen = [this](data::DataSet&) {
    // Runs at each opening, so a change of MeusPedidos has no effect until Q_Pedidos is opened
    // again. The lookup tolerates a text that lacks this parameter.
    if (data::Param* visualiza = Q_Pedidos.GetParams().FindParam("VISUALIZA_PEDIDOS_USUARIO"))
      visualiza->SetAsInteger(MeusPedidos ? 1 : 0);
  };
}

AdicionaPedidoRomaneio::~AdicionaPedidoRomaneio() {
  Q_Pedidos.Close();
  Q_Pedido_Romaneio.Close();
}

void AdicionaPedidoRomaneio::PreparaPedidos() {
  preparado_ = true;
  // Exactly one of the two flags is true when this method ends. ParametrosPedidos and
  // B_FiltrarClick depend on that to know which template is in use.
  FIsRegiao = FIsEquipe = false;
  // A selection handed by the order list replaces the emission range.
  const bool filtrarPorPedido =
      AbreConsulta(romaneio_sql::kFiltrarPorPedido, {})->FieldByName("FILTRAR_POR_PEDIDO").AsInteger() == 1;
  Q_Pedidos.Close();
  // Anything other than "R", an empty value included, means the team's template.
  if (vFiltro_digitacao_pedido != "R")
    FIsEquipe = true;
  else
    FIsRegiao = true;
  FSQLRomaneio = (FIsRegiao ? Q_PedidosRegiao : Q_PedidosEquipe).SQL.Text();
  Q_Pedidos.SQL.SetText(FSQLRomaneio);
  // Set here and not in ParametrosPedidos, so later readings keep the choice between the emission
  // range and the handed selection.
  if (data::Param* filtrar = Q_Pedidos.GetParams().FindParam("FILTRAR_DATA"))
    filtrar->SetAsInteger(filtrarPorPedido ? 0 : 1);
  ParametrosPedidos();
}

void AdicionaPedidoRomaneio::ParametrosPedidos() {
  // Binds the team or the region according to the flags, because each template is filtered by one
  // of them. The values are fetched from the order list again at each call, so a changed filter
  // there reaches the next reading.
  if (FIsEquipe) Q_Pedidos.ParamByName("CODIGO_EQUIPE_VENDA").SetAsString(Trim(lista_.EqpVenda()));
  if (FIsRegiao) Q_Pedidos.ParamByName("SEQUENCIAL_REGIAO_VENDA").SetAsInteger(lista_.RegVenda());
  Q_Pedidos.ParamByName("CODIGO_EMPRESA").SetAsInteger(lista_.CodigoEmpresa());
  Q_Pedidos.ParamByName("DATA").SetAsDateTime(lista_.DataInicial());
  Q_Pedidos.ParamByName("DATA_FINAL").SetAsDateTime(lista_.DataFinal());
}

void AdicionaPedidoRomaneio::AbrePedidos() {
  if (!preparado_) PreparaPedidos();
  Q_Pedidos.Close();
  ParametrosPedidos();
  Q_Pedidos.Open();
  // The selection holds row numbers of the previous result. After a new reading the same number
  // can be another order, so the selection cannot be carried over.
  Selecionados.clear();
}

// Putting the base text back also drops a delivery-date filter left by B_FiltrarClick. The box
// itself acts through the BeforeOpen handler when AbrePedidos opens the query.
void AdicionaPedidoRomaneio::chkMeusPedidosClick() {
  Q_Pedidos.Close();
  // The parameters the templates share keep their values across the copy.
  Q_Pedidos.SQL.SetText((vFiltro_digitacao_pedido != "R" ? Q_PedidosEquipe : Q_PedidosRegiao).SQL.Text());
  AbrePedidos();
}

// The filtered text stays in Q_Pedidos, so the readings that follow an add still apply these
// delivery dates until chkMeusPedidosClick restores the base text. It relies on the flags set by
// PreparaPedidos.
void AdicionaPedidoRomaneio::B_FiltrarClick(TDateTime dataInicial, TDateTime dataFinal) {
  Q_Pedidos.Close();
  if (FIsRegiao)
    Q_Pedidos.SQL.SetText(Q_PedidoRegiaoFiltroData.SQL.Text());
  else if (FIsEquipe)
    Q_Pedidos.SQL.SetText(Q_PedidoEquipeFiltroData.SQL.Text());
  Q_Pedidos.ParamByName("DATA_INICIAL_FILTRO").SetAsDateTime(dataInicial);
  Q_Pedidos.ParamByName("DATA_FINAL_FILTRO").SetAsDateTime(dataFinal);
  Q_Pedidos.Open();
  Selecionados.clear();
}

void AdicionaPedidoRomaneio::AbreRomaneio() {
  Q_Pedido_Romaneio.Close();
  Q_Pedido_Romaneio.ParamByName("CODIGO_EMPRESA").SetAsInteger(lista_.CodigoEmpresa());
  // std::stod throws on empty text, so a screen without a list asks for list number 0 instead.
  const double romaneio = sequencial_romaneio.empty() ? 0 : std::stod(sequencial_romaneio);
  Q_Pedido_Romaneio.ParamByName("ROMANEIO").SetAsFloat(romaneio);
  Q_Pedido_Romaneio.Open();
}

// Judges the row the query stands on, and both conditions must hold: composition "R" with a
// marchant quantity of 0 is still a normal order.
bool AdicionaPedidoRomaneio::EhMarchant(const data::Query& pedidos) {
  return pedidos.FieldByName("COMPOSICAO").AsString() == "R" && pedidos.FieldByName("QTDE_MARCHANT").AsFloat() > 0;
}

// Leaves Q_Pedidos on the last row examined, so callers must reposition it before using the
// current row. If row 2 is normal order 900 and row 5 is marchant order 901, the result is normais
// {900}, marchant {901} and the text "901, ", whose ending joins the rest of the message.
AdicionaPedidoRomaneio::Separacao AdicionaPedidoRomaneio::Separa(const std::vector<int>& linhas) {
  Separacao separacao;
  for (int linha : linhas) {
    Q_Pedidos.SetRecNo(linha);
    const double chave = Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
    if (EhMarchant(Q_Pedidos)) {
      separacao.marchant.push_back(chave);
      separacao.textoMarchant += TextoNumero(Variant(chave)) + ", ";
    } else {
      separacao.normais.push_back(chave);
    }
  }
  return separacao;
}

void AdicionaPedidoRomaneio::b_AdicionaClick() {
  clausula_in.clear();
  if (Selecionados.empty()) {
    Mensagem("Selecione o(s) pedido(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !", mtError);
    return;
  }
  // Separa moves the cursor, while a new list takes its company, freight and region from the row
  // the user was on.
  const int linhaAtual = Q_Pedidos.RecNo();
  // The grid keeps its selection in row order, whatever the order of the clicks.
  std::vector<int> linhas = Selecionados;
  // std::unique removes neighbouring duplicates only, so the sort must come first: {5, 2, 5}
  // becomes {2, 5}. A row left in twice would be linked twice and use up two loading places.
  std::sort(linhas.begin(), linhas.end());
  linhas.erase(std::unique(linhas.begin(), linhas.end()), linhas.end());
  const Separacao pedidos = Separa(linhas);
  Q_Pedidos.SetRecNo(linhaAtual);

  // An active list query means a list is already on the screen and receives the orders; otherwise
  // one has to be created or picked first.
  const bool adicionou = Q_Pedido_Romaneio.Active() ? AdicionaRomaneioAberto(pedidos, linhaAtual)
                                                    : AdicionaRomaneioNovo(pedidos, linhaAtual);
  if (adicionou) Totais();
}

bool AdicionaPedidoRomaneio::AdicionaRomaneioNovo(const Separacao& pedidos, int linhaAtual) {
  ordem = 1;
  sequencial_romaneio.clear();
  codigo_empresa = 0;
  // Two or more marchant orders with no normal one leave nothing that could share a list. In a
  // mixed selection the add goes on with the normal orders and the marchant ones are named in a
  // message.
  if (pedidos.marchant.size() > 1 && pedidos.normais.empty()) {
    Mensagem(kMarchantSozinho, mtError);
    return false;
  }
  if (!pedidos.marchant.empty() && !pedidos.normais.empty())
    Mensagem(MensagemMarchantExcluido(pedidos.textoMarchant), mtInformation);

  Q_Pedidos.SetRecNo(linhaAtual);
  if (!CriaRomaneio()) return false;
  TituloRomaneio = " Romaneio Número - " + sequencial_romaneio;
  // Must follow CriaRomaneio, which supplies the list number this reading needs.
  ordem_carregamento = MaiorOrdemCarregamento();

  // With no normal order there is exactly one marchant order here: the selection was not empty and
  // several marchant orders were refused above.
  const std::vector<double> incluir =
      pedidos.normais.empty() ? std::vector<double>{pedidos.marchant.front()} : pedidos.normais;
  PreparaInclusao(incluir);
  IncluiPedidosRomaneio(count, sequencialPedidosIncluir, clausula_in, sequencial_romaneio);
  RelePedidosERomaneio();
  // A list created now is numbered from its linked rows, which exist once the list has been read
  // again. The second opening then shows the places just written. A picked list skips this because
  // PreparaInclusao already placed its new orders after the existing ones.
  if (!existe_romaneio) {
    RenumeraRomaneio();
    AbreRomaneio();
  }
  return true;
}

bool AdicionaPedidoRomaneio::AdicionaRomaneioAberto(const Separacao& pedidos, int linhaAtual) {
  // A list that already has a marchant order takes no further orders.
  if (Q_Pedido_Romaneio.FieldByName("MARCHANT").AsFloat() > 0) {
    Mensagem("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! ", mtInformation);
    return false;
  }
  Q_Pedidos.SetRecNo(linhaAtual);
  if (EhMarchant(Q_Pedidos)) {
    Mensagem(MensagemMarchantExcluido(pedidos.textoMarchant), mtInformation);
    if (pedidos.normais.empty()) return false;
  }
  ordem_carregamento = MaiorOrdemCarregamento();
  clausula_in.clear();
  PreparaInclusao(pedidos.normais);
  IncluiPedidosRomaneio(count, sequencialPedidosIncluir, clausula_in, sequencial_romaneio);
  RelePedidosERomaneio();
  if (!existe_romaneio) {
    RenumeraRomaneio();
    AbreRomaneio();
    Q_Pedido_Romaneio.Last();
  }
  return true;
}

// Reads the candidates again before collecting them, so the add works on the current result and
// not on the one the grid was showing. A delivery-date filter still in the query text continues to
// limit the rows.
void AdicionaPedidoRomaneio::b_Adiciona_TodosClick() {
  clausula_in.clear();
  AbrePedidos();
  std::vector<int> linhas;
  // Row numbers start at 1, so three candidates give 1, 2, 3.
  for (int linha = 1; linha <= Q_Pedidos.RecordCount(); ++linha) linhas.push_back(linha);
  const Separacao pedidos = Separa(linhas);
  Q_Pedidos.First();
  const bool adicionou =
      Q_Pedido_Romaneio.Active() ? AdicionaTodosRomaneioAberto(pedidos) : AdicionaTodosRomaneioNovo(pedidos);
  if (adicionou) Totais();
}

bool AdicionaPedidoRomaneio::AdicionaTodosRomaneioNovo(const Separacao& pedidos) {
  if (pedidos.marchant.size() > 1 && pedidos.normais.empty()) {
    Mensagem(kMarchantSozinho, mtError);
    return false;
  }
  if (!pedidos.marchant.empty() && !pedidos.normais.empty())
    Mensagem(MensagemMarchantExcluido(pedidos.textoMarchant), mtInformation);
  codigo_empresa = 0;
  sequencial_romaneio.clear();
  // The first candidate supplies the company, date, region and freight of a new list.
  Q_Pedidos.First();
  if (!CriaRomaneio()) return false;
  TituloRomaneio = " Romaneio Número - " + sequencial_romaneio;
  ordem_carregamento = MaiorOrdemCarregamento();

  const std::vector<double> incluir =
      pedidos.normais.empty() ? std::vector<double>{pedidos.marchant.front()} : pedidos.normais;
  sequencialPedidosIncluir.clear();
  int posicao = 1;
  for (double chave : incluir) {
    // Places 1..n whether the list is new or picked in the dialog.
    GravaOrdemCarregamento(chave, posicao++);
    AcrescentaChave(clausula_in, chave);
    sequencialPedidosIncluir.push_back(chave);
    ++ordem_carregamento;
  }
  count = static_cast<int>(sequencialPedidosIncluir.size());
  IncluiPedidosRomaneio(count, sequencialPedidosIncluir, clausula_in, sequencial_romaneio);
  RelePedidosERomaneio();
  // For a new list the places written in the loop are replaced by the list's display order; for a
  // picked one they stay as written.
  if (!existe_romaneio) {
    RenumeraRomaneio();
    AbreRomaneio();
  }
  return true;
}

// Links one order at a time and takes the keys from the classified list, so reading Q_Pedidos
// again inside the loop does not disturb which orders are handled.
bool AdicionaPedidoRomaneio::AdicionaTodosRomaneioAberto(const Separacao& pedidos) {
  if (Q_Pedido_Romaneio.FieldByName("MARCHANT").AsFloat() > 0) {
    Mensagem("O Romaneio já possui um representante Marchant. Crie um novo Romaneio!! ", mtInformation);
    return false;
  }
  Q_Pedidos.First();
  if (!Q_Pedidos.IsEmpty() && EhMarchant(Q_Pedidos)) {
    Mensagem(MensagemMarchantExcluido(pedidos.textoMarchant), mtInformation);
    if (pedidos.normais.empty()) return false;
  }
  ordem_carregamento = MaiorOrdemCarregamento();
  // These orders are linked directly: no overdue-customer validation, no inclusion user or date.
  for (double chave : pedidos.normais) {
    // Needed in each pass so that the last row examined below includes the order linked in the
    // pass before.
    RelePedidosERomaneio();
    // For a picked list the places count on from the highest one read before the loop: a highest
    // place of 4 gives 5, 6, 7.
    if (existe_romaneio) {
      Q_Pedido_Romaneio.First();
      Executa(romaneio_sql::kGravaOrdemRomaneio,
              {{"ORDEM_CARREGAMENTO", Variant(ordem_carregamento + 1)},
               {"SEQUENCIAL_ROMANEIO", Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()},
               {"SEQUENCIAL_PEDIDO", Variant(chave)}});
    } else {
      Q_Pedido_Romaneio.Last();
      // Here the place comes from the list's last row: 4 there gives 5. The increment at the end
      // of the loop is then overwritten in the next pass.
      ordem_carregamento = Q_Pedido_Romaneio.FieldByName("ORDEM_CARREGAMENTO").AsInteger() + 1;
      // Without a list number on that row, nothing is written for this order.
      if (Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsFloat() > 0)
        Executa(romaneio_sql::kGravaOrdemRomaneio,
                {{"ORDEM_CARREGAMENTO", Variant(ordem_carregamento)},
                 {"SEQUENCIAL_ROMANEIO", Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_ROMANEIO").AsVariant()},
                 {"SEQUENCIAL_PEDIDO", Variant(chave)}});
    }
    ++ordem_carregamento;
  }
  // The loop reads before it writes, so the candidates need one more reading after the last order
  // is linked.
  AbrePedidos();
  return true;
}

// With a picked list whose highest place is 4, two orders get 5 and 6. Otherwise no place is
// written here and RenumeraRomaneio gives it after the linking.
void AdicionaPedidoRomaneio::PreparaInclusao(const std::vector<double>& pedidos) {
  sequencialPedidosIncluir.clear();
  for (double chave : pedidos) {
    if (existe_romaneio) GravaOrdemCarregamento(chave, ordem_carregamento + 1);
    AcrescentaChave(clausula_in, chave);
    sequencialPedidosIncluir.push_back(chave);
    ++ordem_carregamento;
  }
  count = static_cast<int>(sequencialPedidosIncluir.size());
}

// Also clears the candidate selection, through AbrePedidos. The count is a column of the list
// query, and an empty text is shown as "0".
void AdicionaPedidoRomaneio::RelePedidosERomaneio() {
  AbrePedidos();
  AbreRomaneio();
  QuantidadePedidos = TextoNumero(Q_Pedido_Romaneio.FieldByName("QUANTIDADE_REGISTROS").AsVariant());
  if (QuantidadePedidos.empty()) QuantidadePedidos = "0";
}

// The places go to the database, not into the open rows, so callers open the list again
// afterwards. Three rows get 1, 2, 3 and leave ordem at 4.
void AdicionaPedidoRomaneio::RenumeraRomaneio() {
  ordem = 1;
  for (Q_Pedido_Romaneio.First(); !Q_Pedido_Romaneio.Eof(); Q_Pedido_Romaneio.Next())
    GravaOrdemCarregamento(Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO").AsFloat(), ordem++);
}

// sequencial_romaneio must hold a number, since std::stod throws on empty text.
int AdicionaPedidoRomaneio::MaiorOrdemCarregamento() {
  return AbreConsulta(romaneio_sql::kOrdemCarregamento, {{"ROMANEIO", Variant(std::stod(sequencial_romaneio))}})
      ->FieldByName("ORDEM")
      .AsInteger();
}

// Rebuilds the key clause from the whole list, because after an add it holds just the newly added
// orders and the weight would cover those alone. The final reading takes the cursor back from the
// end of the list, where the loop left it.
void AdicionaPedidoRomaneio::Totais() {
  clausula_in.clear();
  for (Q_Pedido_Romaneio.First(); !Q_Pedido_Romaneio.Eof(); Q_Pedido_Romaneio.Next())
    AcrescentaChave(clausula_in, Q_Pedido_Romaneio.FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
  MostraPeso();
  SairHabilitado = false;
  EnviarHabilitado = true;
  RelePedidosERomaneio();
}

void AdicionaPedidoRomaneio::MostraPeso() {
  // An empty clause would produce "()", which is not valid SQL.
  if (clausula_in.empty()) return;
  // The clause holds only order keys this screen read, written as numbers.
  auto peso = AbreConsulta(std::string(romaneio_sql::kPesoPedidos) + "(" + clausula_in + ")", {});
  Peso = FormatFloat("###,###,##0.000", peso->FieldByName("PESO").AsFloat()) + " KG";
}

// Uses the current row of Q_Pedidos, and on success leaves the number of the list in
// sequencial_romaneio for the steps that follow.
bool AdicionaPedidoRomaneio::CriaRomaneio() {
  const Variant modalidade = Q_Pedidos.FieldByName("CODIGO_MODALIDADE_FRETE").AsVariant();
  const int empresa = Q_Pedidos.FieldByName("CODIGO_EMPRESA").AsInteger();
  std::string frete;
  // The order's own freight type comes first, then the company's default, and "0" when the company
  // has no parameter row.
  if (!modalidade.IsNullOrEmpty()) {
    frete = TextoNumero(modalidade);
  } else {
    auto parametros = AbreConsulta(romaneio_sql::kFretePadrao, {{"CODIGO_EMPRESA", Variant(empresa)}});
    frete = parametros->IsEmpty() ? "0" : TextoNumero(parametros->FieldByName("FRETE_PADRAO").AsVariant());
  }

  // The question appears only if the order list allows altering orders; otherwise a new list is
  // created without asking. Any answer but yes, closing the dialog included, leads to picking an
  // existing list.
  if (lista_.AlterarPedidos() && MessageDlg("Deseja gerar um novo romaneio? ", mtConfirmation, mbYesNo, 0) != mrYes) {
    if (!SelecionaRomaneio) throw Exception("A seleção de romaneio não está disponível.");
    const std::optional<double> escolhido = SelecionaRomaneio(vFiltro_digitacao_pedido);
    // Cancelling stops before anything is written, and the callers have already cleared the list
    // number.
    if (!escolhido) return false;
    sequencial_romaneio = TextoNumero(Variant(*escolhido));
    existe_romaneio = true;
    if (!ValidaRomaneioIntegrado(*escolhido)) return false;
    const int marchant =
        AbreConsulta(romaneio_sql::kMarchant, {{"ROMANEIO", Variant(*escolhido)}})->FieldByName("QTDE").AsInteger();
    if (marchant > 0) {
      Mensagem(kMarchantSozinho, mtError);
      return false;
    }
    return true;
  }

  // The number is drawn before the insert so the same value goes into the row and into the screen
  // state used to link the orders.
  const double sequencia = ProximoValorSequencia("korva_Ven.SQ_Romaneio");
  sequencial_romaneio = TextoNumero(Variant(sequencia));
  codigo_empresa = empresa;
  Executa(romaneio_sql::kInsereRomaneio,
          {{"SEQUENCIAL_ROMANEIO", Variant(sequencia)},
           {"CODIGO_EMPRESA", Variant(empresa)},
           {"DATA_SAIDA", Q_Pedidos.FieldByName("DATA_EMISSAO").AsVariant()},
           {"SEQUENCIAL_REGIAO_VENDA", Q_Pedidos.FieldByName("SEQUENCIAL_REGIAO_VENDA").AsVariant()},
           {"USUARIO_VISTO", Variant(UsuarioAtual())},
           {"CODIGO_OBJETO_CUSTO", ObjetoCustoPedido(Q_Pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsInteger())},
           {"CODIGO_MODALIDADE_FRETE", Variant(frete)}});
  return true;
}

Variant AdicionaPedidoRomaneio::ObjetoCustoPedido(int sequencial_pedido) {
  auto query = AbreConsulta(romaneio_sql::kObjetoCustoPedido, {{"SEQUENCIAL_PEDIDO", Variant(sequencial_pedido)}});
  return query->IsEmpty() ? Variant::Null() : query->FieldByName("CODIGO_OBJETO_CUSTO").AsVariant();
}

// `pedidos` must hold at least `count` keys. Orders are found by key because the cursor may stand
// anywhere after the preceding steps.
void AdicionaPedidoRomaneio::IncluiPedidosRomaneio(int count, const std::vector<double>& pedidos,
                                                   const std::string& /*lista*/,
                                                   const std::string& sequencial_romaneio) {
  for (int k = 0; k < count; ++k) {
    // If the second of three orders is no longer a candidate, the exception leaves the first one
    // linked and the third untouched.
    if (!Q_Pedidos.Locate("SEQUENCIAL_PEDIDO", Variant(pedidos[k])))
      throw Exception("Pedido " + TextoNumero(Variant(pedidos[k])) + " não está entre os pedidos disponíveis.");
    const double cliente = Q_Pedidos.FieldByName("CODIGO_CLIENTE").AsFloat();
    const double empresa = Q_Pedidos.FieldByName("CODIGO_EMPRESA").AsFloat();
    // A refusal skips this order and the loop goes on with the next. The check runs per order, so
    // two orders of one customer are checked twice. The user and date written below are read from
    // the order list after this call.
    if (!lista_.validaClienteInadimplenteRomaneio(empresa, cliente)) continue;
    Executa(romaneio_sql::kIncluiPedido, {{"SEQUENCIAL_ROMANEIO", Variant(std::stod(sequencial_romaneio))},
                                          {"USUARIO_INCLUSAO_ROMANEIO", Variant(lista_.usuarioInclusaoRomaneio)},
                                          {"DATA_INCLUSAO_ROMANEIO", Variant::FromDate(lista_.dataInclusaoRomaneio)},
                                          {"SEQUENCIAL_PEDIDO", Variant(pedidos[k])}});
  }
}

void AdicionaPedidoRomaneio::GravaOrdemCarregamento(double sequencial_pedido, double ordem) {
  Executa(romaneio_sql::kGravaOrdemCarregamento,
          {{"ordem_carregamento", Variant(ordem)}, {"sequencial_pedido", Variant(sequencial_pedido)}});
}

bool AdicionaPedidoRomaneio::ValidaRomaneioIntegrado(double sequencial_romaneio) {
  auto roteirizacao = AbreConsulta(romaneio_sql::kVerificaRoteirizacao, {{"ROMANEIO", Variant(sequencial_romaneio)}});
  // Any value other than 1 lets the change through without reading the user's permission.
  if (roteirizacao->FieldByName("POSSUI_ROTEIRIZACAO").AsInteger() != 1) return true;
  auto permissao = AbreConsulta(romaneio_sql::kPermiteAlterarRomIntegrado, {});
  // No permission row counts as no permission, and the warning follows.
  if (!permissao->IsEmpty() && permissao->FieldByName("PERMITE_ALTERAR_ROM_INTEGRADO").AsInteger() == 1) return true;
  Mensagem("Atenção! Usuário sem permissão para alterar a carga de um romaneio que já foi integrado no " +
               roteirizacao->FieldByName("ROTEIRIZADOR").AsString() + "! Verifique!",
           mtWarning);
  return false;
}

}  // namespace korva::sales
