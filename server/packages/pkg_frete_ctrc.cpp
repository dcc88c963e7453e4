// Stand-in of korva_pec.pkg_frete_ctrc, the road freight bills (CTRC) of the freight-bill screens,
// and of the CT-e numbering they take in production.
//
// korva_pec.pkg_frete_ctrc.gerar_frete(sequencial_romaneio, id_entidade_remetente, id_preco_frete,
//   id_natureza_carga, quem_paga, observacao, sequencial_transportadora, considerar_peso,
//   valor_frete, peso_nota, tipo_frete): one pending freight bill per note listed in set 1 of
//   korva.clausula_in that belongs to the load list, is neither cancelled nor denied and is not
//   carried yet by a bill that is not cancelled. The bill is whole: issued by the load list's
//   company today, numbered as the company numbers its bills (the CT-e numbering in production,
//   else the greatest number plus one, per company or over the companies that share one
//   numbering), with the CT-e series in production or the series of the company's freight-output
//   category ("U" without one); the sender given, the note's customer as recipient with the
//   entity's address, the company's town as pickup and the recipient's as delivery, the CFOP of
//   korva_ven.natureza_operacao_frete for the two states, the cargo nature, who pays, the freight
//   type, the carrier, the load list's vehicle, plate, make, trailer and driver, the carrier's
//   RNTRC, the note's volumes, gross weight and value as the carried goods, the carried note with
//   its series, date, total and model, and one korva_pec.frete_ctrc_nota row for it. The freight
//   (valor_frete per tonne of considerar_peso, or the whole freight when the company computes its
//   freight from the orders, CALCULA_FRETE_AUTOMATICO) and the weight to consider are shared out
//   by the notes' item weights (in equal parts when they weigh nothing), the last bill taking what
//   rounding leaves; the price's toll goes on the first bill. Values without ICMS; the total is
//   the sum of the freight and the toll. A load list's missing sender, cargo nature, pickup or
//   delivery town (the screens would not list such a bill), a recipient without entity, or no
//   note to carry is refused with ORA-20001 and nothing is written. It does not commit.
// korva_pec.pkg_frete_ctrc.gera_nota(id_frete_ctrc, objeto_custo_pagar, observacao,
//   vencimento_pagar, objeto_custo_receber, especie_cobranca_receber, vencimento_receber,
//   observacao_receber, empenho_receber, empenho_pagar): the titles a printed or released bill gives
//   rise to. A payable side (an account other than 0) becomes a payable of the bill's value to the
//   freight-title supplier of the company's sales parameters (FORNECEDOR_TITULO_FRETE), due on
//   vencimento_pagar, with that account, cost object and observation; between companies of the
//   group without freight titles (gerar_titulo_frete_ctrc not 1) that payable stands for the
//   inbound note the receiving company enters, and is due on the day given. A receivable side (a
//   collection kind other than 0) becomes a receivable of the bill's value to the payer (the
//   sender when QUEMPAGA is 0, else the recipient) as customer, collected by that kind, due on
//   vencimento_receber, with that account (else the kind's default), cost object and observation.
//   Each title is numbered "CTRC-" + the bill's number, and its key is kept on the bill
//   (sequencial_titulo_pagar, sequencial_titulo_receber); a side already generated is not
//   generated again. Every row is written together: a failure writes none. It does not commit.
// korva_pec.pkg_frete_ctrc.desfazer_nota(id_frete_ctrc): removes the titles gera_nota generated for
//   the bill; a title already paid or received in any part is refused with ORA-20001 and nothing
//   is removed. The bill's state is the caller's.
// korva_pec.pkg_frete_ctrc.cancela_frete(id_frete_ctrc): desfazer_nota, then the bill in state 'C'
//   with the day and user of the cancellation.
// korva_pec.pkg_frete_ctrc.notas_manifesto(id_frete_ctrc): the numbers of the notes the bill carries
//   (its own carried note and the own notes of korva_pec.frete_ctrc_nota), each once, ascending,
//   separated by commas; Null when it carries none. The cargo manifests load their items by it.
// korva_mat.gerar_numero_cte(codigo_empresa): the next CT-e number of the company, the greatest
//   number of its bills plus one.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/sql/server_objects.h"
#include "server/packages/package_values.h"
#include "server/packages/server_packages.h"
#include "server/packages/titulo_receber_recebido.h"
#include "server/packages/titulo_receber_padrao.h"

namespace korva::server {
namespace {

using Params = std::vector<std::pair<std::string, Variant>>;

[[noreturn]] void Recusa(const std::string& mensagem) { throw EDatabaseError("ORA-20001: " + mensagem, 20001); }

std::string Texto(const Variant& valor) { return valor.IsNullOrEmpty() ? std::string() : valor.AsString(); }

// The next bill number of a company: the CT-e numbering when it issues CT-e in production, else
// the greatest number plus one over its own bills (numbering per company) or over the bills of
// every company that shares the one numbering.
Variant ProximoNumero(sql::Connection& connection, const Variant& empresa) {
  const Variant cte = FirstValue(connection,
                                 "SELECT DECODE(NVL(utiliza_cte, 0) || '/' || NVL(identificacao_ambiente_cte, 0), "
                                 "'1/1', 1, 0) FROM korva_ven.parametros WHERE codigo_empresa = :e",
                                 {{"E", empresa}});
  if (Number(cte) == 1)
    return FirstValue(connection, "SELECT korva_mat.gerar_numero_cte(:e) FROM dual", {{"E", empresa}});
  return FirstValue(connection,
                    "SELECT NVL(MAX(f.numero_ctrc), 0) + 1 FROM korva_pec.frete_ctrc f "
                    " WHERE (NVL((SELECT p.controla_ctrc_empresa FROM korva_ven.parametros p "
                    "              WHERE p.codigo_empresa = :e), 0) = 1 AND f.codigo_empresa = :e) "
                    "    OR (NVL((SELECT p.controla_ctrc_empresa FROM korva_ven.parametros p "
                    "              WHERE p.codigo_empresa = :e), 0) = 0 "
                    "        AND NVL((SELECT p.controla_ctrc_empresa FROM korva_ven.parametros p "
                    "                  WHERE p.codigo_empresa = f.codigo_empresa), 0) = 0)",
                    {{"E", empresa}});
}

Variant SerieDoFrete(sql::Connection& connection, const Variant& empresa) {
  return FirstValue(connection,
                    "SELECT DECODE(NVL(p.utiliza_cte, 0) || '/' || NVL(p.identificacao_ambiente_cte, 0), '1/1', "
                    "              p.serie_cte, NVL(c.serie, 'U')) "
                    "  FROM korva_ven.parametros p, korva_ven.categoria_pedido c "
                    " WHERE p.codigo_empresa = :e AND c.sequencial_categoria_pedido (+) = p.categoria_frete_saida",
                    {{"E", empresa}});
}

// The key of a town by its name and state; Null when it is not registered.
Variant Cidade(sql::Connection& connection, const Variant& nome, const Variant& uf) {
  return FirstValue(connection,
                    "SELECT MIN(id_cidade) FROM korva_fin.cidade WHERE UPPER(descricao) = UPPER(:nome) AND uf = :uf",
                    {{"NOME", nome}, {"UF", uf}});
}

struct NotaCarregada {
  Variant chave;
  double peso = 0;
};

constexpr const char* kInsereFrete = R"(
INSERT INTO korva_pec.frete_ctrc (
  id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
  tipo_conhecimento, tipo_servico, tipo_frete, tipo_preco, quempaga, tipo_viagem, id_entidade_remetente,
  id_entidade_destinatario, propriedade_rural_remetente, propriedade_rural_destinatario, endereco_destinatario,
  cidade_destinatario, uf_destinatario, id_cidade_coleta, id_cidade_entrega, codigo_natureza_operacao,
  id_natureza_carga, qtde_volumes, especie, unidade_medida, peso_fatura, m3_litros, total_fatura,
  sequencial_nota_saida, nota_saida_transportada, serie_nf_transportada, emissao_nf_transportada,
  total_nf_transportada, modelo_nf_transportada, nota_propria, codigo_veiculo, marca_veiculo, placa, placa_carreta,
  uf_placa, codigo_motorista, transportadora, id_preco_frete, peso_frete, valor_subtotal, valor_sec_cat,
  valor_despesas, valor_pedagio, valor_outros, base_calculo, aliquota, valor_icms, valor_total, codigo_frete,
  numero_rntrc, observacao, alterado, data_inclusao, usuario_inclusao)
SELECT :id, r.codigo_empresa, :numero, :serie, TRUNC(SYSDATE), TRUNC(SYSDATE), 'P', 0, 'D',
       'N', 0, 'P', :tipo_preco, :quem_paga, 'I', :remetente,
       c.id_entidade, 0, 0, SUBSTR(TRIM(d.endereco || ' ' || d.numero), 1, 100),
       d.cidade, d.uf, :coleta, :entrega, :cfop,
       :natureza, n.quantidade_volumes, UPPER(n.especie_volumes), 1, NVL(n.peso_bruto, :peso_itens), 0, n.valor_total,
       n.sequencial_nota_saida, n.nota_saida, n.serie, TRUNC(n.data_emissao),
       n.valor_total, :modelo, 1, r.codigo_veiculo,
       SUBSTR(NVL(r.marca_veiculo, (SELECT m.descricao FROM korva_fro.equipamento v, korva_fro.marca m
                                     WHERE v.codigo_equipamento = r.codigo_veiculo AND m.codigo_marca = v.codigo_marca)), 1, 15),
       r.placa_veiculo, r.placa_carreta, r.uf_placa, r.codigo_motorista, :transportadora, :preco, :peso_frete,
       :subtotal, 0, 0, :pedagio, 0, :subtotal + :pedagio, 0, 0, :subtotal + :pedagio, 0,
       (SELECT t.rntrc FROM korva_ven.transportadora t WHERE t.sequencial_transportadora = :transportadora),
       UPPER(:observacao), 0, SYSDATE, USER
  FROM korva_mat.nota_saida n, korva_ven.romaneio r, korva_fin.cliente c, korva_ven.entidade d
 WHERE n.sequencial_nota_saida = :nota
   AND r.sequencial_romaneio = :romaneio
   AND c.codigo_cliente = n.codigo_cliente
   AND d.id_entidade = c.id_entidade)";

constexpr const char* kInsereNotaCarregada = R"(
INSERT INTO korva_pec.frete_ctrc_nota (
  id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria, modelo_nf, serie, numero_documento,
  data_emissao, codigo_natureza_operacao, base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st,
  valor_produtos, valor_total_nf, chave_acesso_nfe)
SELECT korva_pec.sq_frete_ctrc_nota.NEXTVAL, :id, n.sequencial_nota_saida, 1, :modelo, n.serie, n.nota_saida,
       TRUNC(n.data_emissao),
       (SELECT MIN(i.codigo_natureza_operacao) FROM korva_ven.item_saida_produto i
         WHERE i.sequencial_nota_saida = n.sequencial_nota_saida),
       (SELECT NVL(SUM(i.base_calculo_icms), 0) FROM korva_ven.item_saida_produto i
         WHERE i.sequencial_nota_saida = n.sequencial_nota_saida),
       (SELECT NVL(SUM(i.valor_icms), 0) FROM korva_ven.item_saida_produto i
         WHERE i.sequencial_nota_saida = n.sequencial_nota_saida),
       (SELECT NVL(SUM(i.base_calculo_icms_st), 0) FROM korva_ven.item_saida_produto i
         WHERE i.sequencial_nota_saida = n.sequencial_nota_saida),
       NVL(n.valor_icms_st, 0), n.total_produtos, n.valor_total,
       (SELECT nf.chave_acesso FROM korva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = n.id_nota_fiscal)
  FROM korva_mat.nota_saida n
 WHERE n.sequencial_nota_saida = :nota)";

void GerarFrete(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant romaneio = Arg(args, 0), remetente = Arg(args, 1), preco = Arg(args, 2), natureza = Arg(args, 3),
                quemPaga = Arg(args, 4), observacao = Arg(args, 5), transportadora = Arg(args, 6);
  const double considerarPeso = Number(Arg(args, 7)), valorFrete = Number(Arg(args, 8));
  const Variant tipoFrete = Arg(args, 10);

  const Variant empresa =
      FirstValue(connection, "SELECT codigo_empresa FROM korva_ven.romaneio WHERE sequencial_romaneio = :r",
                 {{"R", romaneio}});
  if (empresa.IsNullOrEmpty()) Recusa("Romaneio " + Texto(romaneio) + " não encontrado.");
  if (Number(remetente) == 0) Recusa("O remetente do frete não foi informado.");
  if (Number(natureza) == 0) Recusa("A natureza da carga do frete não foi informada.");

  std::vector<NotaCarregada> notas;
  {
    auto consulta = connection.Prepare(
        "SELECT n.sequencial_nota_saida, (SELECT NVL(SUM(i.peso), 0) FROM korva_ven.item_saida_produto i "
        "                                  WHERE i.sequencial_nota_saida = n.sequencial_nota_saida) "
        "  FROM korva_mat.nota_saida n "
        " WHERE n.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 1) "
        "   AND n.sequencial_romaneio = :r AND NVL(n.situacao, 'G') NOT IN ('C', 'R') "
        "   AND NOT EXISTS (SELECT 1 FROM korva_pec.frete_ctrc f WHERE f.sequencial_nota_saida = n.sequencial_nota_saida "
        "                      AND NVL(f.situacao, 'P') <> 'C') "
        " ORDER BY n.nota_saida");
    consulta->Bind("R", romaneio);
    while (consulta->Step()) notas.push_back({consulta->Value(0), Number(consulta->Value(1))});
  }
  if (notas.empty()) Recusa("Nenhuma das notas selecionadas do romaneio está sem CTRC.");

  // Who sends and where the goods are picked up.
  const Variant ufRemetente =
      FirstValue(connection, "SELECT uf FROM korva_ven.entidade WHERE id_entidade = :e", {{"E", remetente}});
  auto empresaRow = connection.Prepare("SELECT cidade, uf FROM korva_fis.empresa WHERE codigo_empresa = :e");
  empresaRow->Bind("E", empresa);
  Variant cidadeEmpresa, ufEmpresa;
  if (empresaRow->Step()) {
    cidadeEmpresa = empresaRow->Value(0);
    ufEmpresa = empresaRow->Value(1);
  }
  const Variant coleta = Cidade(connection, cidadeEmpresa, ufEmpresa);
  if (coleta.IsNullOrEmpty())
    Recusa("A cidade de coleta " + Texto(cidadeEmpresa) + "/" + Texto(ufEmpresa) + " não está cadastrada.");

  const bool automatico =
      Number(FirstValue(connection, "SELECT calcula_frete_automatico FROM korva_ven.parametros WHERE codigo_empresa = :e",
                        {{"E", empresa}})) != 0;
  const double freteTotal = automatico ? valorFrete : considerarPeso / 1000.0 * valorFrete;
  const double pedagio =
      Number(preco) == 0
          ? 0.0
          : Number(FirstValue(connection,
                              "SELECT valor_pedagio FROM korva_pec.preco_frete WHERE id_preco_frete = :p AND codigo_empresa = :e",
                              {{"P", preco}, {"E", empresa}}));
  const Variant modelo = Variant(Number(FirstValue(connection,
                                                   "SELECT utiliza_nfe FROM korva_ven.parametros WHERE codigo_empresa = :e",
                                                   {{"E", empresa}})) == 1
                                     ? "55"
                                     : "1A");
  double pesoNotas = 0;
  for (const NotaCarregada& nota : notas) pesoNotas += nota.peso;

  // Everything is read and checked before the first bill is written.
  struct Frete {
    Params params;
    Variant nota;
  };
  std::vector<Frete> fretes;
  double freteRepartido = 0, pesoRepartido = 0;
  for (size_t i = 0; i < notas.size(); ++i) {
    const bool ultima = i + 1 == notas.size();
    const double parte = pesoNotas > 0 ? notas[i].peso / pesoNotas : 1.0 / static_cast<double>(notas.size());
    const double subtotal = ultima ? Round2(freteTotal - freteRepartido) : Round2(freteTotal * parte);
    const double pesoFrete =
        ultima ? std::round((considerarPeso - pesoRepartido) * 1000) / 1000 : std::round(considerarPeso * parte * 1000) / 1000;
    freteRepartido += subtotal;
    pesoRepartido += pesoFrete;

    auto destino = connection.Prepare(
        "SELECT d.cidade, d.uf, c.id_entidade FROM korva_mat.nota_saida n, korva_fin.cliente c, korva_ven.entidade d "
        " WHERE n.sequencial_nota_saida = :n AND c.codigo_cliente (+) = n.codigo_cliente "
        "   AND d.id_entidade (+) = c.id_entidade");
    destino->Bind("N", notas[i].chave);
    if (!destino->Step() || destino->Value(2).IsNullOrEmpty())
      Recusa("O cliente da nota " + Texto(notas[i].chave) + " não tem entidade cadastrada.");
    const Variant cidadeDestino = destino->Value(0), ufDestino = destino->Value(1);
    const Variant entrega = Cidade(connection, cidadeDestino, ufDestino);
    if (entrega.IsNullOrEmpty())
      Recusa("A cidade de entrega " + Texto(cidadeDestino) + "/" + Texto(ufDestino) + " não está cadastrada.");
    const Variant cfop = FirstValue(connection,
                                    "SELECT codigo_natureza_operacao FROM korva_ven.natureza_operacao_frete "
                                    " WHERE uf_remetente = :o AND uf_destinatario = :d",
                                    {{"O", ufRemetente}, {"D", ufDestino}});
    fretes.push_back({{{"TIPO_PRECO", tipoFrete},
                       {"QUEM_PAGA", quemPaga},
                       {"REMETENTE", remetente},
                       {"COLETA", coleta},
                       {"ENTREGA", entrega},
                       {"CFOP", cfop},
                       {"NATUREZA", natureza},
                       {"PESO_ITENS", Variant(notas[i].peso)},
                       {"MODELO", modelo},
                       {"TRANSPORTADORA", transportadora},
                       {"PRECO", Number(preco) == 0 ? Variant() : preco},
                       {"PESO_FRETE", Variant(pesoFrete)},
                       {"SUBTOTAL", Variant(subtotal)},
                       {"PEDAGIO", Variant(i == 0 ? pedagio : 0.0)},
                       {"OBSERVACAO", observacao},
                       {"NOTA", notas[i].chave},
                       {"ROMANEIO", romaneio}},
                      notas[i].chave});
  }
  for (Frete& frete : fretes) {
    const Variant id = FirstValue(connection, "SELECT korva_pec.sq_frete_ctrc.NEXTVAL FROM dual");
    frete.params.push_back({"ID", id});
    frete.params.push_back({"NUMERO", ProximoNumero(connection, empresa)});
    frete.params.push_back({"SERIE", SerieDoFrete(connection, empresa)});
    connection.Execute(kInsereFrete, frete.params);
    connection.Execute(kInsereNotaCarregada, {{"ID", id}, {"MODELO", modelo}, {"NOTA", frete.nota}});
  }
}

struct FreteGerado {
  Variant empresa, numero, valor, emissao, quemPaga, remetente, destinatario, tituloPagar, tituloReceber;
};

FreteGerado LeFrete(sql::Connection& connection, const Variant& id) {
  auto frete = connection.Prepare(
      "SELECT codigo_empresa, numero_ctrc, valor_total, data_emissao, quempaga, id_entidade_remetente, "
      "       id_entidade_destinatario, sequencial_titulo_pagar, sequencial_titulo_receber "
      "  FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = :id");
  frete->Bind("ID", id);
  if (!frete->Step()) Recusa("CTRC " + Texto(id) + " não encontrado.");
  return {frete->Value(0), frete->Value(1), frete->Value(2), frete->Value(3), frete->Value(4),
          frete->Value(5), frete->Value(6), frete->Value(7), frete->Value(8)};
}

Variant ValorOuNulo(const Variant& valor) { return Number(valor) == 0 ? Variant() : valor; }

void GeraNota(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant id = Arg(args, 0), objetoPagar = Arg(args, 1), observacao = Arg(args, 2), vencimentoPagar = Arg(args, 3),
                objetoReceber = Arg(args, 4), especieReceber = Arg(args, 5), vencimentoReceber = Arg(args, 6),
                observacaoReceber = Arg(args, 7), empenhoReceber = Arg(args, 8), empenhoPagar = Arg(args, 9);
  const FreteGerado frete = LeFrete(connection, id);
  const std::string numeroTitulo = "CTRC-" + Texto(frete.numero);
  const Variant indice = IndiceDaEmpresa(connection, frete.empresa);

  Params pagar;
  if (Number(empenhoPagar) != 0 && frete.tituloPagar.IsNullOrEmpty()) {
    const Variant fornecedor =
        FirstValue(connection, "SELECT fornecedor_titulo_frete FROM korva_ven.parametros WHERE codigo_empresa = :e",
                   {{"E", frete.empresa}});
    if (fornecedor.IsNullOrEmpty()) Recusa("Fornecedor Nota/Título do frete não configurado.");
    pagar = {{"T", FirstValue(connection, "SELECT korva_fin.sq_titulo_pagar.NEXTVAL FROM dual")},
             {"EMPRESA", frete.empresa},
             {"FORNECEDOR", fornecedor},
             {"NUMERO", Variant(numeroTitulo)},
             {"ESPECIE", FirstValue(connection,
                                    "SELECT MIN(sequencial_especie_titulo) FROM korva_fin.especie_titulo "
                                    " WHERE codigo_especie = 'DUP'")},
             {"EMISSAO", frete.emissao},
             {"VENCIMENTO", vencimentoPagar},
             {"VALOR", frete.valor},
             {"INDICE", indice},
             {"OBSERVACAO", observacao},
             {"OBJETO", ValorOuNulo(objetoPagar)},
             {"EMPENHO", empenhoPagar}};
  }

  Params receber;
  if (Number(especieReceber) != 0 && frete.tituloReceber.IsNullOrEmpty()) {
    const Variant pagador = Number(frete.quemPaga) == 0 ? frete.remetente : frete.destinatario;
    const Variant cliente = FirstValue(connection, "SELECT MIN(codigo_cliente) FROM korva_fin.cliente WHERE id_entidade = :e",
                                       {{"E", pagador}});
    if (cliente.IsNullOrEmpty())
      Recusa("O tomador do frete (entidade " + Texto(pagador) + ") não está cadastrado como cliente.");
    const TituloReceberPadrao padrao = PadraoTituloReceber(connection, frete.empresa, especieReceber);
    receber = {{"T", FirstValue(connection, "SELECT korva_fin.sq_titulo_receber.NEXTVAL FROM dual")},
               {"EMPRESA", frete.empresa},
               {"CLIENTE", cliente},
               {"NUMERO", Variant(numeroTitulo)},
               {"ESPECIE_COBRANCA", especieReceber},
               {"EMISSAO", frete.emissao},
               {"VENCIMENTO", vencimentoReceber},
               {"VALOR", frete.valor},
               {"ESPECIE_TITULO", padrao.especie},
               {"EMPENHO", Number(empenhoReceber) != 0 ? empenhoReceber : padrao.empenho},
               {"OBJETO", ValorOuNulo(objetoReceber)},
               {"OBSERVACAO", observacaoReceber},
               {"INDICE", padrao.indice.IsNullOrEmpty() ? indice : padrao.indice}};
  }

  if (!pagar.empty()) {
    connection.Execute(
        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, codigo_empresa, codigo_empresa_local, "
        "codigo_fornecedor, sequencial_especie_titulo, origem, data_emissao, data_vencimento_original, data_vencimento, "
        "valor, codigo_indice, multa, mora_diaria, valor_juros, desconto, abatimento, despesas, valor_pago, observacao, "
        "codigo_objeto_custo, codigo_empenho, situacao_aprovacao, usuario_criacao, data_criacao, documento) "
        "VALUES (:t, :numero, :empresa, :empresa, :fornecedor, :especie, 'C', TRUNC(:emissao), TRUNC(:vencimento), "
        "TRUNC(:vencimento), :valor, :indice, 0, 0, 0, 0, 0, 0, 0, :observacao, :objeto, :empenho, 'N', USER, SYSDATE, "
        ":numero)",
        pagar);
    connection.Execute("UPDATE korva_pec.frete_ctrc SET sequencial_titulo_pagar = :t WHERE id_frete_ctrc = :id",
                       {{"T", pagar.front().second}, {"ID", id}});
  }
  if (!receber.empty()) {
    connection.Execute(
        "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, "
        "codigo_empresa_local, codigo_cliente, id_especie_cobranca, origem, manual, data_emissao, data_vencimento, "
        "data_vencimento_original, valor, multa, mora_diaria, desconto, abatimento, despesas, comissao, valor_recebido, "
        "numero_titulo_banco, situacao, sequencial_especie_titulo, codigo_empenho, codigo_objeto_custo, codigo_indice, "
        "observacao, situacao_aprovacao, usuario_criacao, data_criacao) "
        "VALUES (:t, :numero, :empresa, :empresa, :cliente, :especie_cobranca, 'C', 0, TRUNC(:emissao), "
        "TRUNC(:vencimento), TRUNC(:vencimento), :valor, 0, 0, 0, 0, 0, 0, 0, '.', 'G', :especie_titulo, :empenho, "
        ":objeto, :indice, :observacao, 'A', USER, SYSDATE)",
        receber);
    connection.Execute("UPDATE korva_pec.frete_ctrc SET sequencial_titulo_receber = :t WHERE id_frete_ctrc = :id",
                       {{"T", receber.front().second}, {"ID", id}});
  }
}

void DesfazerNota(sql::Connection& connection, std::vector<Variant>& args) {
  const Variant id = Arg(args, 0);
  const FreteGerado frete = LeFrete(connection, id);
  if (!frete.tituloPagar.IsNullOrEmpty() &&
      !FirstValue(connection,
                  "SELECT 1 FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :t "
                  "   AND (data_baixa IS NOT NULL OR NVL(valor_pago, 0) <> 0 "
                  "        OR EXISTS (SELECT 1 FROM korva_fin.pagamento_titulo p "
                  "                    WHERE p.sequencial_titulo_pagar = :t))",
                  {{"T", frete.tituloPagar}})
           .IsNullOrEmpty())
    Recusa("O título a pagar do CTRC " + Texto(frete.numero) + " já foi pago.");
  if (!frete.tituloReceber.IsNullOrEmpty() &&
      !FirstValue(connection, SqlPrimeiroRecebidoEntre(":t"), {{"T", frete.tituloReceber}}).IsNullOrEmpty())
    Recusa("O título a receber do CTRC " + Texto(frete.numero) + " já foi recebido.");
  if (!frete.tituloPagar.IsNullOrEmpty())
    connection.Execute("DELETE FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :t", {{"T", frete.tituloPagar}});
  if (!frete.tituloReceber.IsNullOrEmpty())
    connection.Execute("DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :t",
                       {{"T", frete.tituloReceber}});
  connection.Execute(
      "UPDATE korva_pec.frete_ctrc SET sequencial_titulo_pagar = NULL, sequencial_titulo_receber = NULL "
      " WHERE id_frete_ctrc = :id",
      {{"ID", id}});
}

void CancelaFrete(sql::Connection& connection, std::vector<Variant>& args) {
  DesfazerNota(connection, args);
  connection.Execute(
      "UPDATE korva_pec.frete_ctrc SET situacao = 'C', data_cancelamento = SYSDATE, usuario_cancelamento = USER "
      " WHERE id_frete_ctrc = :id",
      {{"ID", Arg(args, 0)}});
}

Variant NotasManifesto(sql::Connection& connection, const std::vector<Variant>& args) {
  auto consulta = connection.Prepare(
      "SELECT DISTINCT numero FROM ("
      "  SELECT nota_saida_transportada numero FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = :id "
      "  UNION SELECT numero_documento FROM korva_pec.frete_ctrc_nota "
      "         WHERE id_frete_ctrc = :id AND NVL(nota_fiscal_propria, 0) = 1) "
      " WHERE numero IS NOT NULL ORDER BY numero");
  consulta->Bind("ID", Arg(args, 0));
  std::string notas;
  while (consulta->Step()) notas += (notas.empty() ? "" : ",") + Texto(Variant(static_cast<int64_t>(Number(consulta->Value(0)))));
  return notas.empty() ? Variant() : Variant(notas);
}

Variant GerarNumeroCte(sql::Connection& connection, const std::vector<Variant>& args) {
  return FirstValue(connection, "SELECT NVL(MAX(numero_ctrc), 0) + 1 FROM korva_pec.frete_ctrc WHERE codigo_empresa = :e",
                    {{"E", Arg(args, 0)}});
}

std::vector<sql::ProcedureParam> Entradas(std::initializer_list<const char*> nomes) {
  std::vector<sql::ProcedureParam> params;
  for (const char* nome : nomes) params.push_back({nome, sql::ParamDirection::In});
  return params;
}

}  // namespace

void RegisterPkgFreteCtrc() {
  auto& registry = sql::ServerObjects::Instance();
  registry.RegisterProcedure({"KORVA_PEC.PKG_FRETE_CTRC.GERAR_FRETE",
                              Entradas({"SEQUENCIAL_ROMANEIO", "ID_ENTIDADE_REMETENTE", "ID_PRECO_FRETE",
                                        "ID_NATUREZA_CARGA", "QUEM_PAGA", "OBSERVACAO", "SEQUENCIAL_TRANSPORTADORA",
                                        "CONSIDERAR_PESO", "VALOR_FRETE", "PESO_NOTA", "TIPO_FRETE"}),
                              GerarFrete});
  registry.RegisterProcedure({"KORVA_PEC.PKG_FRETE_CTRC.GERA_NOTA",
                              Entradas({"ID_FRETE_CTRC", "OBJETO_CUSTO_PAGAR", "OBSERVACAO", "VENCIMENTO_PAGAR",
                                        "OBJETO_CUSTO_RECEBER", "ESPECIE_COBRANCA_RECEBER", "VENCIMENTO_RECEBER",
                                        "OBSERVACAO_RECEBER", "EMPENHO_RECEBER", "EMPENHO_PAGAR"}),
                              GeraNota});
  registry.RegisterProcedure({"KORVA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA", Entradas({"ID_FRETE_CTRC"}), DesfazerNota});
  registry.RegisterProcedure({"KORVA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE", Entradas({"ID_FRETE_CTRC"}), CancelaFrete});
  registry.RegisterFunction({"KORVA_PEC.PKG_FRETE_CTRC.NOTAS_MANIFESTO", sql::ColumnKind::Text, NotasManifesto});
  registry.RegisterFunction({"KORVA_MAT.GERAR_NUMERO_CTE", sql::ColumnKind::Float, GerarNumeroCte});
}

}  // namespace korva::server
