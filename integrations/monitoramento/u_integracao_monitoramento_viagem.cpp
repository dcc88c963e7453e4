// The trip of a load list as the route-monitoring provider receives it: the load with its
// company, region, driver and weighing; one delivery per delivery place (or per client without
// place); the printed invoices of each delivery and each invoice's product lines with the lots
// allocated to its order. A NULL text reads as empty and a NULL number as 0.
#include <algorithm>
#include <cmath>

#include "frame/korva_lookups.h"
#include "integrations/monitoramento/u_integracao_monitoramento.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/data/query.h"

namespace korva::integrations {

namespace {

// The invoices of the load: printed outbound invoices of the load itself (unless it is a
// trans-shipment load) and of the loads trans-shipped into it. `membro` is the column that
// names the invoice's load: the order's or the invoice's.
std::string NotasDoRomaneio(const std::string& membro) {
  // The fragment names the aliases n and p and the parameter :romaneio, so a query using it must
  // list nota_saida as n and pedido as p. The outer parentheses hold the OR together, because both
  // callers append further AND conditions. With load 500 marked possui_romaneio_transbordo = 1,
  // and loads 501 and 502 naming it as sequencial_romaneio_mestre with transbordo_carga = 1, the
  // invoices of 501 and 502 come out and those of 500 itself do not. A NULL mark counts as 0 and
  // lets the load's own invoices in.
  return "n.situacao = 'I'\n"
         "   AND p.sequencial_pedido = n.sequencial_pedido\n"
         "   AND ((" + membro + " = :romaneio\n"
         "         AND (SELECT NVL(r0.possui_romaneio_transbordo, 0) FROM korva_ven.romaneio r0\n"
         "               WHERE r0.sequencial_romaneio = :romaneio) = 0)\n"
         "        OR " + membro + " IN (SELECT t.sequencial_romaneio FROM korva_ven.romaneio t\n"
         "                              WHERE t.sequencial_romaneio_mestre = :romaneio AND t.transbordo_carga = 1))";
}

// Company, parameters, region, postal code and city are inner joins: when one of them has no match
// the query gives no row and MontaViagem leaves the trip as it was. Driver, the driver's entidade
// row and the weighing are outer joined with (+), so a load without them still gives its row, with
// NULLs that the helpers below turn into empty texts and 0.
constexpr const char* kSqlViagem =
    "SELECT r.sequencial_romaneio, e.cgc, r.sequencial_transportadora, ci.codigo_municipio_ibge,\n"
    "       r.sequencial_regiao_venda, rv.descricao regiao, pa.temperatura_minima, pa.temperatura_maxima,\n"
    "       f.nome motorista, r.placa_veiculo, en.fone, pa.tipo_monitoramento, pe.peso_bruto\n"
    "  FROM korva_ven.romaneio r, korva_fis.empresa e, korva_ven.parametros pa, korva_fin.regiao_venda rv,\n"
    "       korva_fin.cep cp, korva_fin.cidade ci, korva_rh.funcionario f, korva_ven.entidade en,\n"
    "       korva_pec.pesagem pe\n"
    " WHERE e.codigo_empresa = r.codigo_empresa\n"
    "   AND pa.codigo_empresa = r.codigo_empresa\n"
    "   AND rv.sequencial_regiao_venda = r.sequencial_regiao_venda\n"
    "   AND cp.cep = e.cep\n"
    "   AND ci.id_cidade = cp.codigo_cidade\n"
    "   AND f.codigo_funcionario(+) = r.codigo_motorista\n"
    "   AND en.id_entidade(+) = f.id_entidade\n"
    "   AND pe.id_pesagem(+) = r.id_pesagem\n"
    "   AND r.sequencial_romaneio = :romaneio";

// One row per delivery, keyed by chave: the place number as text, or 'C' and the client code when
// the order has no place, so place 12 and client 12 stay apart as '12' and 'C12'. MAX folds the
// orders and invoices of one key together: three orders for place 7 with loading orders 2, 5 and 3
// give one delivery with sequence 5. Where several clients share a place, the reference is the
// last of their names in sort order. sequencial_local_entrega is 0 without a place, the value
// SqlNotas tests.
std::string SqlEntregas() {
  return "SELECT chave, MAX(sequencia) sequencia, MAX(codigo) codigo, MAX(referencia) referencia,\n"
         "       MAX(latitude) latitude, MAX(longitude) longitude, MAX(estimativa) estimativa,\n"
         "       MAX(endereco) endereco, MAX(bairro) bairro, MAX(cidade) cidade,\n"
         "       MAX(sequencial_local_entrega) sequencial_local_entrega, MAX(codigo_cliente) codigo_cliente\n"
         "  FROM (SELECT NVL(TO_CHAR(p.sequencial_local_entrega), 'C' || c.codigo_cliente) chave,\n"
         "               p.ordem_carregamento sequencia,\n"
         "               DECODE(l.sequencial_local_entrega, NULL, c.cgc, TO_CHAR(l.sequencial_local_entrega)) codigo,\n"
         "               c.razao_social referencia,\n"
         "               DECODE(l.sequencial_local_entrega, NULL, c.latitude, l.latitude) latitude,\n"
         "               DECODE(l.sequencial_local_entrega, NULL, c.longitude, l.longitude) longitude,\n"
         "               NVL(p.data_entrega, n.data_saida) estimativa,\n"
         "               DECODE(l.sequencial_local_entrega, NULL, c.endereco || ' ' || c.numero,\n"
         "                      l.endereco || ' ' || l.numero) endereco,\n"
         "               DECODE(l.sequencial_local_entrega, NULL, c.bairro, l.bairro) bairro,\n"
         "               DECODE(l.sequencial_local_entrega, NULL, c.cidade, l.cidade) cidade,\n"
         "               NVL(p.sequencial_local_entrega, 0) sequencial_local_entrega, c.codigo_cliente\n"
         "          FROM korva_mat.nota_saida n, korva_ven.pedido p, korva_fin.cliente c, korva_fin.local_entrega l\n"
         "         WHERE " + NotasDoRomaneio("p.sequencial_romaneio") + "\n"
         "           AND c.codigo_cliente = p.codigo_cliente\n"
         "           AND l.sequencial_local_entrega(+) = p.sequencial_local_entrega)\n"
         " GROUP BY chave\n"
         " ORDER BY MAX(sequencia), chave";
}

// The parameters :local and :cliente pick the same group as chave in SqlEntregas. A non-zero
// :local takes the invoices of that place whatever the client; 0 takes the orders of :cliente that
// have no place, which needs IS NULL because a comparison with NULL is not true in SQL. Delivery
// 'C12' is thus asked for with :local 0 and :cliente 12, and an order of client 12 for place 7
// stays out of it.
std::string SqlNotas() {
  return "SELECT p.ordem_carregamento, n.sequencial_nota_saida, n.nota_saida, n.serie, c.razao_social,\n"
         "       NVL(p.data_entrega, n.data_saida) estimativa, n.peso_bruto, n.peso_liquido, n.valor_total,\n"
         "       n.observacoes_corpo || ' ' || n.observacoes_adicionais observacoes, p.sequencial_pedido,\n"
         "       rp.codigo_representante, rp.razao_social nome_representante, rp.fone fone_representante,\n"
         "       rp.e_mail email_representante\n"
         "  FROM korva_mat.nota_saida n, korva_ven.pedido p, korva_fin.cliente c, korva_fin.representante rp\n"
         " WHERE " + NotasDoRomaneio("n.sequencial_romaneio") + "\n"
         "   AND c.codigo_cliente = p.codigo_cliente\n"
         "   AND rp.codigo_representante(+) = p.codigo_representante\n"
         "   AND ((:local <> 0 AND p.sequencial_local_entrega = :local)\n"
         "        OR (:local = 0 AND p.sequencial_local_entrega IS NULL AND p.codigo_cliente = :cliente))\n"
         " ORDER BY p.ordem_carregamento, n.nota_saida";
}

// The lines of an invoice. Per product of the invoice's order: the earliest production and
// expiry dates of its allocated lots, the lots' net weight and tare, and the estimated gross
// weight of the lines when no lot weighs anything.
constexpr const char* kSqlItens =
    "SELECT pr.codigo_produto, pr.descricao, u.descricao unidade, i.quantidade, i.valor_unitario, i.peso,\n"
    "       (SELECT MIN(le.data_producao) FROM korva_ven.item_pedido ip, korva_ven.item_pedido_lote il,\n"
    "               korva_pcp.lote_entrada le\n"
    "         WHERE ip.sequencial_pedido = :pedido AND ip.sequencial_produto = i.sequencial_produto\n"
    "           AND il.sequencial_item_pedido = ip.sequencial_item_pedido\n"
    "           AND le.id_item_pedido_lote = il.id_item_pedido_lote) fabricado_em,\n"
    "       (SELECT MIN(le.data_validade) FROM korva_ven.item_pedido ip, korva_ven.item_pedido_lote il,\n"
    "               korva_pcp.lote_entrada le\n"
    "         WHERE ip.sequencial_pedido = :pedido AND ip.sequencial_produto = i.sequencial_produto\n"
    "           AND il.sequencial_item_pedido = ip.sequencial_item_pedido\n"
    "           AND le.id_item_pedido_lote = il.id_item_pedido_lote) valido_ate,\n"
    "       (SELECT SUM(NVL(il.peso, 0)) FROM korva_ven.item_pedido ip, korva_ven.item_pedido_lote il\n"
    "         WHERE ip.sequencial_pedido = :pedido AND ip.sequencial_produto = i.sequencial_produto\n"
    "           AND il.sequencial_item_pedido = ip.sequencial_item_pedido) peso_lotes,\n"
    "       (SELECT SUM(le.tara_total) FROM korva_ven.item_pedido ip, korva_ven.item_pedido_lote il,\n"
    "               korva_pcp.lote_entrada le\n"
    "         WHERE ip.sequencial_pedido = :pedido AND ip.sequencial_produto = i.sequencial_produto\n"
    "           AND il.sequencial_item_pedido = ip.sequencial_item_pedido\n"
    "           AND le.id_item_pedido_lote = il.id_item_pedido_lote) tara_lotes,\n"
    "       (SELECT SUM(NVL(le.quantidade, 0) * NVL(pr.embalagem_individual, 0) + NVL(em.peso, 0)\n"
    "                   + NVL(pr.embalagem_coletiva, 0))\n"
    "          FROM korva_ven.item_pedido ip, korva_ven.item_pedido_lote il, korva_pcp.lote_entrada le\n"
    "         WHERE ip.sequencial_pedido = :pedido AND ip.sequencial_produto = i.sequencial_produto\n"
    "           AND il.sequencial_item_pedido = ip.sequencial_item_pedido\n"
    "           AND le.id_item_pedido_lote = il.id_item_pedido_lote) embalagem_lotes,\n"
    "       (SELECT SUM(DECODE(ip.modo_embarque, 'B', NVL(ip.quantidade_peso_bruto, 0),\n"
    "                          NVL(ip.quantidade_peso, 0)\n"
    "                          + DECODE(pr.tipo_classificacao, 'CCO', 0,\n"
    "                                   (NVL(pr.embalagem_individual, 0) * NVL(pr.quantidade_embalagem, 0)\n"
    "                                    + NVL(em.peso, 0) + NVL(pr.tara_producao, 0))\n"
    "                                   * NVL(ip.quantidade_faturar, 0))))\n"
    "          FROM korva_ven.item_pedido ip\n"
    "         WHERE ip.sequencial_pedido = :pedido AND ip.sequencial_produto = i.sequencial_produto) bruto_estimado\n"
    "  FROM korva_ven.item_saida_produto i, korva_ven.produto pr, korva_mat.unidade_medida u,\n"
    "       korva_ven.embalagem em\n"
    " WHERE i.sequencial_nota_saida = :nota\n"
    "   AND pr.sequencial_produto = i.sequencial_produto\n"
    "   AND u.codigo_unidade_medida(+) = NVL(i.codigo_unidade_medida, pr.codigo_unidade_medida)\n"
    "   AND em.sequencial_embalagem(+) = pr.sequencial_embalagem\n"
    " ORDER BY i.id_item_saida_produto";

// These readers find a column by its alias in the SQL texts above, so an alias renamed there must
// be renamed at the reader's call too.
std::string Texto(data::Query& q, const char* nome) { return q.FieldByName(nome).AsString(); }
double Numero(data::Query& q, const char* nome) { return q.FieldByName(nome).IsNull() ? 0 : q.FieldByName(nome).AsFloat(); }
// Rounds to the nearest whole number with halves away from zero, so 2.5 gives 3 and -18.5 gives
// -19; a plain cast would cut both toward zero.
int Inteiro(data::Query& q, const char* nome) { return static_cast<int>(std::lround(Numero(q, nome))); }
// A NULL date becomes 0, so the std::max searches for the latest date pass over it as soon as one
// row has a real date.
TDateTime Data(data::Query& q, const char* nome) {
  return q.FieldByName(nome).IsNull() ? TDateTime(0) : q.FieldByName(nome).AsDateTime();
}
// A coordinate kept as text; 0 when empty or not a number.
double Coordenada(data::Query& q, const char* nome) { return StrToFloatDef(Trim(Texto(q, nome)), 0); }
// A sum as the trip sends it: rounded to one decimal by the "0.0" format.
double UmaDecimal(double soma) { return StrToFloat(FormatFloat("0.0", soma)); }

// Reads the lines of the invoice `nota`; `pedido` serves only the lot and weight subqueries, which
// look at the order's lines for the same product. An invoice without lines gives an empty list.
std::vector<ravex::Item> Itens(double nota, double pedido) {
  data::Query q;
  q.SQL.SetText(kSqlItens);
  q.ParamByName("nota").SetAsFloat(nota);
  q.ParamByName("pedido").SetAsFloat(pedido);
  q.Open();
  // Read once before the loop, so the remaining days of all lines are counted from the same
  // instant.
  const TDateTime agora = DataServidor();
  std::vector<ravex::Item> itens;
  int linha = 0;
  for (q.First(); !q.Eof(); q.Next()) {
    ravex::Item item;
    item.Sequencia = static_cast<uint8_t>(++linha);  // kept in one byte: the 256th line is 0
    item.Codigo = Texto(q, "codigo_produto");
    item.Descricao = Texto(q, "descricao");
    item.Unidade = Texto(q, "unidade");
    item.Quantidade = Numero(q, "quantidade");
    item.ValorUnitario = Numero(q, "valor_unitario");
    item.PesoUnitario = Numero(q, "peso");
    item.PesoTotalLiquido = Numero(q, "peso");
    item.CubagemUnitaria = 0.0;
    item.PesoLiquidoUnitario = 0.0;
    // One blank and not an unset text: Escritor leaves an unset text out of the request, while a
    // blank still gets its element.
    item.Lote = " ";
    item.FabricadoEm = Data(q, "fabricado_em");
    const TDateTime validade = Data(q, "valido_ate");
    item.ValidoAte = validade;
    // Whole days left, cut toward zero: an expiry at 45300.0 read at 45290.6 leaves 9.4 and gives
    // 9, while one that passed 0.6 of a day ago gives 0, and only a full day past gives -1.
    item.DiasValidade = static_cast<int>(std::trunc(static_cast<double>(validade) - static_cast<double>(agora)));
    const double liquido = Numero(q, "peso_lotes");
    // Gross weight comes from the best source at hand. Lots of 120 with a tare sum of 4.5 give
    // 124.5. The tare sum is NULL only when no lot entry has a tare, and then the packaging sum is
    // added. Without lot weight the order's lines are estimated: for a mode other than 'B' and a
    // class other than 'CCO', weight 100, individual packaging 0.05 for 10 pieces, packaging 0.3,
    // tare 0.2 and 8 units to invoice give 100 + (0.5 + 0.3 + 0.2) * 8 = 108.
    if (liquido == 0)
      item.PesoTotalBruto = Numero(q, "bruto_estimado");
    else if (q.FieldByName("tara_lotes").IsNull())
      item.PesoTotalBruto = liquido + Numero(q, "embalagem_lotes");
    else
      item.PesoTotalBruto = liquido + Numero(q, "tara_lotes");
    itens.push_back(std::move(item));
  }
  return itens;
}

// The invoices of one delivery, with the sums the delivery and the trip carry.
struct NotasEntrega {
  std::vector<ravex::NotaFiscal> notas;
  // Unrounded sums; MontaViagem rounds them, so that the trip's value is added up from the exact
  // amounts.
  double peso = 0, valor = 0;
  TDateTime estimativa = 0;
};

// `local` and `cliente` must come from one row of SqlEntregas, with `local` 0 for a delivery
// without place. The result set is walked twice, once for the sums and the date and once to build
// the invoices.
NotasEntrega Notas(double romaneio, double local, double cliente) {
  data::Query q;
  q.SQL.SetText(SqlNotas());
  q.ParamByName("romaneio").SetAsFloat(romaneio);
  q.ParamByName("local").SetAsFloat(local);
  q.ParamByName("cliente").SetAsFloat(cliente);
  q.Open();
  NotasEntrega resultado;
  // This pass has to finish before an invoice is built, because all invoices of the delivery carry
  // its latest date: with dates on day 3, day 5 and day 4, all three go out with day 5.
  for (q.First(); !q.Eof(); q.Next()) {
    resultado.estimativa = std::max(resultado.estimativa, Data(q, "estimativa"));
    resultado.peso += Numero(q, "peso_bruto");
    resultado.valor += Numero(q, "valor_total");
  }
  const std::string branco = " ";
  for (q.First(); !q.Eof(); q.Next()) {
    ravex::NotaFiscal nota;
    nota.Sequencia = static_cast<int16_t>(Inteiro(q, "ordem_carregamento"));
    nota.Numero = Texto(q, "nota_saida");
    // A series that is not a number gives 0 and does not stop the trip: "001" becomes 1, "U"
    // becomes 0.
    nota.Serie = static_cast<int>(StrToFloatDef(Texto(q, "serie"), 0));
    nota.TipoOperacao = "E";
    nota.Referencia = Texto(q, "razao_social");
    nota.EstimativaInicio = resultado.estimativa;
    nota.EstimativaFim = resultado.estimativa;
    nota.Peso = Numero(q, "peso_bruto");
    nota.PesoLiquido = Numero(q, "peso_liquido");
    nota.Valor = Numero(q, "valor_total");
    nota.Cubagem = 0.0;
    nota.Observacoes = Texto(q, "observacoes");
    nota.CodigoVendedor = Texto(q, "codigo_representante");
    nota.NomeVendedor = Texto(q, "nome_representante");
    nota.FoneVendedor = Texto(q, "fone_representante");
    nota.EmailVendedor = Texto(q, "email_representante");
    // Nothing is read for these contacts, so each gets one blank, which keeps its element in the
    // request.
    for (ravex::Texto* campo :
         {&nota.CodigoPromotor, &nota.CodigoSupervisor, &nota.CodigoGerente, &nota.NomeSupervisor,
          &nota.FoneSupervisor, &nota.EmailSupervisor, &nota.NomePromotor, &nota.FonePromotor, &nota.EmailPromotor,
          &nota.NomeGerente, &nota.FoneGerente, &nota.EmailGerente})
      *campo = branco;
    nota.DivisaoEmpresarial = 1;
    // Runs one more query per invoice. Itens opens its own Query object, so this cursor stays on
    // its row.
    nota.Itens = Itens(Numero(q, "sequencial_nota_saida"), Numero(q, "sequencial_pedido"));
    resultado.notas.push_back(std::move(nota));
  }
  return resultado;
}

}  // namespace

// Fills the caller's record in place. The load's header comes first, then a query for the
// deliveries, and for each of them Notas, which calls Itens per invoice; the trip's value and
// dates are set last because they are gathered on the way.
void MontaViagem(ravex::Viagem& viagem, double SequencialRomaneio) {
  data::Query q;
  q.SQL.SetText(kSqlViagem);
  q.ParamByName("romaneio").SetAsFloat(SequencialRomaneio);
  q.Open();
  // An unknown load, or one missing a required join, is not reported: the caller gets the record
  // back untouched, with Entregas as it was passed in.
  if (q.IsEmpty()) return;
  viagem.Identificador = Texto(q, "sequencial_romaneio");
  // Given as 0 and not left unset; for a whole number not given, Escritor would write nil on the
  // wire.
  viagem.IdCliente = viagem.IdEmbarcador = viagem.IdUnidade = viagem.IdCooperativa = 0;
  viagem.CNPJUnidade = Texto(q, "cgc");
  viagem.IdTransportadora = Inteiro(q, "sequencial_transportadora");
  viagem.CodigoOrigem = Texto(q, "codigo_municipio_ibge");
  viagem.Origem = viagem.Produto = viagem.Observacoes = std::string(" ");
  // The destination is the load's sales region, by number and description, and not the last
  // delivery's city.
  viagem.CodigoDestino = Texto(q, "sequencial_regiao_venda");
  viagem.Destino = Texto(q, "regiao");
  viagem.TemperaturaMinima = Inteiro(q, "temperatura_minima");
  viagem.TemperaturaMaxima = Inteiro(q, "temperatura_maxima");
  viagem.Motorista = Texto(q, "motorista");
  viagem.Placa = Texto(q, "placa_veiculo");
  viagem.FoneMotorista = Texto(q, "fone");
  viagem.Tipo = Texto(q, "tipo_monitoramento");
  // The weight from the weighing record, not the sum of the invoices; a load not yet weighed sends
  // 0.
  viagem.Peso = Numero(q, "peso_bruto");
  viagem.Cubagem = 0.0;
  viagem.ViagemPrioritaria = 0;

  data::Query entregas;
  entregas.SQL.SetText(SqlEntregas());
  entregas.ParamByName("romaneio").SetAsFloat(SequencialRomaneio);
  entregas.Open();
  // Every delivery takes the latest date over all the load's invoices.
  TDateTime estimativaCarga = 0;
  // The latest date has to be known before the first delivery is built, hence a pass of its own
  // over the same rows.
  for (entregas.First(); !entregas.Eof(); entregas.Next())
    estimativaCarga = std::max(estimativaCarga, Data(entregas, "estimativa"));
  // Creates the list the loop pushes into and drops deliveries left from an earlier fill. A load
  // without printed invoices therefore has an empty list, not a missing one, and Escritor still
  // writes its element.
  viagem.Entregas.emplace();
  double valorViagem = 0;
  TDateTime inicio = 0, fim = 0;
  for (entregas.First(); !entregas.Eof(); entregas.Next()) {
    ravex::Entrega entrega;
    entrega.Sequencia = static_cast<int16_t>(Inteiro(entregas, "sequencia"));
    entrega.Codigo = Texto(entregas, "codigo");
    entrega.Referencia = Texto(entregas, "referencia");
    // The stored text is trimmed and parsed, so a delivery without usable coordinates is sent with
    // 0 and still goes out.
    entrega.Latitude = Coordenada(entregas, "latitude");
    entrega.Longitude = Coordenada(entregas, "longitude");
    entrega.EstimativaInicio = estimativaCarga;
    entrega.EstimativaFim = estimativaCarga;
    entrega.Cubagem = 0.0;
    entrega.Endereco = Texto(entregas, "endereco");
    entrega.Bairro = Texto(entregas, "bairro");
    entrega.Cidade = Texto(entregas, "cidade");
    NotasEntrega notas =
        Notas(SequencialRomaneio, Numero(entregas, "sequencial_local_entrega"), Numero(entregas, "codigo_cliente"));
    entrega.Peso = UmaDecimal(notas.peso);
    entrega.Valor = UmaDecimal(notas.valor);
    // Adds the exact amount, not the rounded one: two deliveries of 10.04 are each sent as 10.0,
    // while the trip's 20.08 is sent as 20.1 and not as 20.0.
    valorViagem += notas.valor;
    entrega.NotasFiscais = std::move(notas.notas);
    // An `inicio` of 0 means not set yet. Since the deliveries all share estimativaCarga, start
    // and end of the trip come out equal, and both stay 0 when there is no delivery.
    if (inicio == 0 || estimativaCarga < inicio) inicio = estimativaCarga;
    fim = std::max(fim, estimativaCarga);
    viagem.Entregas->push_back(std::move(entrega));
  }
  viagem.Valor = UmaDecimal(valorViagem);
  viagem.EstimativaInicio = inicio;
  viagem.EstimativaFim = fim;
}

}  // namespace korva::integrations
