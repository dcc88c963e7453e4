#include "edoc/cte/cte_relatorios.h"

#include <string>

#include "edoc/cte/cte_fontes.h"

namespace korva::edoc {

namespace {

// The letters of the CT-e listed in IN-list 1 and in `lista` (6 first print, 5 already printed).
std::string SqlCartaFrete(int lista) {
  const std::string chave = std::to_string(lista);
  return "SELECT f.sequencial_carta_frete,\n"
         "       c.id_cte,\n"
         "       c.serie,\n"
         "       c.numero_documento,\n"
         "       c.chave_acesso,\n"
         "       TO_NUMBER(LPAD(c.serie || c.numero_documento, 13, '0')) numero_carta_frete,\n"
         "       f.data_emissao,\n"
         "       c.id_cte_viagem,\n"
         "       f.registro_ciot,\n"
         "       NVL(f.total_subcontratacao, 0) total_subcontratacao,\n"
         "       NVL(f.valor_seguro, 0) valor_seguro,\n"
         "       NVL(f.valor_pedagio, 0) valor_pedagio,\n"
         "       NVL(f.valor_inss, 0) valor_inss,\n"
         "       NVL(f.valor_sistsenat, 0) valor_sistsenat,\n"
         "       NVL(f.valor_irrf, 0) valor_irrf,\n"
         "       NVL(f.subcontratado_adiantamento, 0) subcontratado_adiantamento,\n"
         "       NVL(f.outros_descontos, 0) outros_descontos,\n"
         "       NVL(f.total_subcontratacao, 0) - NVL(f.valor_inss, 0) - NVL(f.valor_sistsenat, 0)\n"
         "         - NVL(f.subcontratado_adiantamento, 0) - NVL(f.valor_pedagio, 0) - NVL(f.valor_irrf, 0)\n"
         "         - NVL(f.valor_seguro, 0) saldo_receber,\n"
         "       (SELECT MAX(u.nome) FROM korva_rh.funcionario u WHERE u.username = TRIM(USER)) funcinario,\n"
         "       c.emitente_razao_social,\n"
         "       c.emitente_cnpj,\n"
         "       c.emitente_inscricao_estadual,\n"
         "       c.emitente_logradouro || ' - ' || c.emitente_numero emitente_logradouro_completo,\n"
         "       c.emitente_cep || ' ' || c.emitente_cidade || ' - ' || c.emitente_uf emitente_cep_completo,\n"
         "       t.razao_social tomador_nome, t.fantasia tomador_fantasia, t.cpf_cnpj tomador_cnpj,\n"
         "       t.rg_inscricao tomador_ie, t.endereco tomador_endereco, t.numero tomador_numero,\n"
         "       t.cep tomador_cep, t.cidade tomador_cidade, t.uf tomador_uf,\n"
         "       m.nome motorista_nome, m.cpf motorista_cpf, m.rg motorista_rg, m.fone motorista_fone,\n"
         "       m.cidade motorista_cidade, m.uf motorista_uf, m.cnh motorista_cnh, m.validade_cnh motorista_validade_cnh,\n"
         "       m.pis motorista_pis,\n"
         "       s.razao_social subcontratado_nome, s.endereco || ', ' || s.numero subcontratado_endereco,\n"
         "       s.cidade subcontratado_cidade, s.uf subcontratado_uf, s.fone subcontratado_fone,\n"
         "       s.cpf_cnpj subcontratado_cpf_cnpj, s.rg_inscricao subcontratado_inscricao,\n"
         "       (SELECT DECODE(COUNT(*), 0, 0, 1) FROM korva_ven.transportadora tr, korva_fis.empresa e\n"
         "         WHERE tr.id_entidade = s.id_entidade AND e.codigo_empresa = c.codigo_empresa\n"
         "           AND korva.so_numero(e.cgc) = korva.so_numero(s.cpf_cnpj)) frota_propria,\n"
         "       c.expedidor_razao_social expedidor, c.recebedor_razao_social recebedor,\n"
         "       c.produto_predominante, c.valor_total_carga,\n"
         "       (SELECT SUM(g.quantidade) FROM korva_fis.cte_carga g WHERE g.id_cte = c.id_cte) quantidade_carga,\n"
         "       f.observacoes, f.valor_servico, f.valor_combinado, f.quantidade_entregue, f.percentual_tolerancia,\n"
         "       f.tipo_tolerancia,\n"
         "       v1.numero_placa placa1, v1.cidade_placa cidade_placa1, v1.uf_placa uf_placa1,\n"
         "       SUBSTR(v1.descricao_equipamento, 1, 30) marca1,\n"
         "       v2.numero_placa placa2, v2.cidade_placa cidade_placa2, v2.uf_placa uf_placa2,\n"
         "       SUBSTR(v2.descricao_equipamento, 1, 30) marca2,\n"
         "       v3.numero_placa placa3, v3.cidade_placa cidade_placa3, v3.uf_placa uf_placa3,\n"
         "       SUBSTR(v3.descricao_equipamento, 1, 30) marca3,\n"
         "       v4.numero_placa placa4, v4.cidade_placa cidade_placa4, v4.uf_placa uf_placa4,\n"
         "       SUBSTR(v4.descricao_equipamento, 1, 30) marca4\n"
         "  FROM korva_fis.cte_carta_frete f, korva_fis.cte c, korva_ven.entidade t, korva_fis.cte_motorista m,\n"
         "       korva_ven.entidade s, korva_fro.equipamento v1, korva_fro.equipamento v2, korva_fro.equipamento v3,\n"
         "       korva_fro.equipamento v4\n"
         " WHERE c.id_cte = f.id_cte\n"
         "   AND c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)\n"
         "   AND c.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = " + chave + ")\n"
         "   AND t.id_entidade(+) = DECODE(c.tomador_papel, 0, c.remetente_id_entidade, 1, c.expedidor_id_entidade,\n"
         "                                 2, c.recebedor_id_entidade, 3, c.destinatario_id_entidade,\n"
         "                                 4, c.tomador_id_entidade)\n"
         "   AND m.id_cte_motorista(+) = (SELECT MIN(m2.id_cte_motorista) FROM korva_fis.cte_motorista m2\n"
         "                                 WHERE m2.id_cte = c.id_cte)\n"
         "   AND s.id_entidade(+) = f.subcontratado_id_entidade\n"
         "   AND v1.codigo_equipamento(+) = f.codigo_veiculo\n"
         "   AND v2.codigo_equipamento(+) = f.codigo_veiculo2\n"
         "   AND v3.codigo_equipamento(+) = f.codigo_veiculo3\n"
         "   AND v4.codigo_equipamento(+) = f.codigo_veiculo4\n"
         " ORDER BY c.numero_documento, f.sequencial_carta_frete";
}

// The pages of the notes of IN-list 1, each twice (first and second copy): `linhas` item lines
// a page.
constexpr const char* kSqlComprovanteQuebra =
    "SELECT q.id_nota_fiscal, q.pagina, q.ultima_pagina, vias.via,\n"
    "       q.pagina * :linhas - (:linhas - 1) inicio, q.pagina * :linhas fim,\n"
    "       n.numero_documento, n.serie, n.data_emissao, n.dest_razao_social, n.dest_cnpj_cpf,\n"
    "       n.emit_razao_social, ns.sequencial_pedido\n"
    "  FROM (SELECT DISTINCT l.id_nota_fiscal, CEIL(l.linha / :linhas) pagina, CEIL(l.itens / 13) ultima_pagina\n"
    "          FROM (SELECT i.id_nota_fiscal,\n"
    "                       ROW_NUMBER() OVER (PARTITION BY i.id_nota_fiscal ORDER BY i.numero_item, i.id_item_nota) linha,\n"
    "                       COUNT(*) OVER (PARTITION BY i.id_nota_fiscal) itens\n"
    "                  FROM korva_nfe.item_nota i\n"
    "                 WHERE i.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 1)) l) q,\n"
    "       (SELECT 1 via FROM dual UNION ALL SELECT 2 FROM dual) vias,\n"
    "       korva_nfe.nota_fiscal n, korva_mat.nota_saida ns\n"
    " WHERE n.id_nota_fiscal = q.id_nota_fiscal\n"
    "   AND ns.id_nota_fiscal(+) = n.id_nota_fiscal\n"
    " ORDER BY q.id_nota_fiscal, vias.via, q.pagina";

// The item lines of one page of a note; a line's value is its quantity (the weight for items
// sold by the kilogram) times the unit value, plus its ST.
constexpr const char* kSqlComprovante =
    "SELECT l.codigo_produto, l.descricao, l.unidade_medida, l.quantidade, l.valor_unitario, l.valor_total\n"
    "  FROM (SELECT i.codigo_produto, i.descricao, i.unidade_medida, i.quantidade, i.valor_unitario,\n"
    "               ROUND(NVL(i.quantidade, 0) * NVL(i.valor_unitario, 0) + NVL(i.valor_icms_st, 0), 2) valor_total,\n"
    "               ROW_NUMBER() OVER (ORDER BY i.numero_item, i.id_item_nota) linha\n"
    "          FROM korva_nfe.item_nota i\n"
    "         WHERE i.id_nota_fiscal = :id_nota_fiscal) l\n"
    " WHERE l.linha BETWEEN :inicio AND :fim\n"
    " ORDER BY l.linha";

constexpr const char* kSqlComprovanteTotal =
    "SELECT n.valor_total,\n"
    "       'Recebemos de ' || n.dest_razao_social || ' (' || n.dest_cnpj_cpf || ') a importância de ' || 'R$ ' ||\n"
    "       TO_CHAR(NVL(n.valor_total, 0), 'FM999G999G999G990D00') dados_recibo\n"
    "  FROM korva_nfe.nota_fiscal n\n"
    " WHERE n.id_nota_fiscal = :id_nota_fiscal";

constexpr const char* kSqlComprovanteTitulos =
    "SELECT t.numero_titulo, t.data_vencimento, t.valor\n"
    "  FROM korva_fin.titulo_receber t, korva_fin.relacionamento_titulo_receber r, korva_mat.nota_saida ns\n"
    " WHERE ns.id_nota_fiscal = :id_nota_fiscal\n"
    "   AND r.sequencial_nota_saida = ns.sequencial_nota_saida\n"
    "   AND t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
    " ORDER BY t.data_vencimento, t.numero_titulo";

constexpr const char* kSqlComprovanteRastreabilidade =
    "SELECT r.especie, r.sequencia_abate, r.data_abate, r.quantidade, r.produto, r.peso, r.valor_unitario,\n"
    "       ROUND(NVL(r.peso, 0) * NVL(r.valor_unitario, 0), 2) total,\n"
    "       n.dest_razao_social cliente, n.dest_cnpj_cpf cliente_cnpj\n"
    "  FROM korva_mat.nota_saida_rastreabilidade r, korva_mat.nota_saida ns, korva_nfe.nota_fiscal n\n"
    " WHERE ns.id_nota_fiscal = :id_nota_fiscal\n"
    "   AND r.sequencial_nota_saida = ns.sequencial_nota_saida\n"
    "   AND n.id_nota_fiscal = ns.id_nota_fiscal\n"
    " ORDER BY r.data_abate, r.sequencia_abate";

constexpr const char* kSqlCanhotos =
    "SELECT n.dest_cnpj_cpf cnpj_cliente, n.dest_razao_social cliente, n.numero_documento nota, n.serie,\n"
    "       n.data_emissao, n.valor_total, r.placa_veiculo placa, ns.sequencial_romaneio romaneio,\n"
    "       SUBSTR(korva_nfe.descricao_situacao(n.situacao), 1, 100) situacao, n.chave_acesso,\n"
    "       n.emit_razao_social empresa, p.codigo_representante representante, p.numero_pedido pedido,\n"
    "       p.id_especie_cobranca especie_cobranca, 'SÉRIE : ' || n.serie serie_texto,\n"
    "       'No. ' || n.numero_documento nota_texto, TRIM(USER) usuario, h.data_retorno\n"
    "  FROM korva_nfe.nota_fiscal n, korva_mat.nota_saida ns, korva_ven.romaneio r, korva_ven.pedido p,\n"
    "       korva_mat.nota_saida_canhoto h\n"
    " WHERE n.id_nota_fiscal IN (SELECT numero FROM korva.clausula_in WHERE chave = 13)\n"
    "   AND ns.id_nota_fiscal(+) = n.id_nota_fiscal\n"
    "   AND r.sequencial_romaneio(+) = ns.sequencial_romaneio\n"
    "   AND p.sequencial_pedido(+) = ns.sequencial_pedido\n"
    "   AND h.sequencial_nota_saida(+) = ns.sequencial_nota_saida\n"
    " ORDER BY n.numero_documento";

constexpr const char* kSqlViagemAbastecimento =
    "SELECT c.emitente_razao_social emitente,\n"
    "       'CNPJ: ' || SUBSTR(c.emitente_cnpj, 1, 2) || '.' || SUBSTR(c.emitente_cnpj, 3, 3) || '.' ||\n"
    "         SUBSTR(c.emitente_cnpj, 6, 3) || '/' || SUBSTR(c.emitente_cnpj, 9, 4) || '-' ||\n"
    "         SUBSTR(c.emitente_cnpj, 13, 2) || ' ' || 'Insc. Estadual: ' ||\n"
    "         korva.formata_rg_inscricao(c.emitente_inscricao_estadual) emitente_registro,\n"
    "       c.emitente_logradouro || ', ' || c.emitente_numero || ' - ' || c.emitente_bairro || ' - ' ||\n"
    "         c.emitente_cidade || ' - ' || c.emitente_uf emitente_endereco,\n"
    "       'Fone: ' || c.emitente_fone emitente_fone,\n"
    "       f.razao_social fornecedor, f.cidade || ' - ' || f.uf fornecedor_cidade,\n"
    "       a.placa,\n"
    "       'Motorista: ' || m.nome motorista, 'CPF: ' || m.cpf motorista_cpf,\n"
    "       a.codigo_ordem_abastecimento,\n"
    "       DECODE(a.completar_tanque, 1, 'COMPLETAR O TANQUE', a.quantidade || ' LITROS') quantidade,\n"
    "       a.combustivel, a.gestor, TRUNC(SYSDATE) data,\n"
    "       MOD(ROW_NUMBER() OVER (ORDER BY a.codigo_ordem_abastecimento), 2) pag_par_impar\n"
    "  FROM korva_fis.cte_viagem_abastecimento a, korva_fis.cte c, korva_fis.categoria_cte g,\n"
    "       korva_ven.entidade f, korva_fis.cte_motorista m\n"
    " WHERE c.id_cte = (SELECT MIN(c2.id_cte) FROM korva_fis.cte c2 WHERE c2.id_cte_viagem = a.id_cte_viagem\n"
    "                      AND c2.id_cte IN (SELECT numero FROM korva.clausula_in WHERE chave = 5))\n"
    "   AND NVL(g.documento_manual, 0) = 0\n"
    "   AND g.id_categoria_cte(+) = c.id_categoria_cte\n"
    "   AND a.data_cancelamento IS NULL\n"
    "   AND a.sequencial_nota_entrada IS NULL\n"
    "   AND f.id_entidade(+) = a.codigo_fornecedor\n"
    "   AND m.id_cte_motorista(+) = (SELECT MIN(m2.id_cte_motorista) FROM korva_fis.cte_motorista m2\n"
    "                                 WHERE m2.id_cte = c.id_cte)\n"
    " ORDER BY a.codigo_ordem_abastecimento";

void Campo(print::ReportBand& banda, const std::string& nome, const std::string& titulo, const std::string& campo,
           double left, double top, double width, const std::string& formato = "") {
  banda.AddLabel(nome + "Titulo", titulo, left, top, width, 3).Font = Fonte(6);
  print::ReportElement& valor = banda.AddField(nome, campo, left, top + 3, width, 4);
  valor.Font = Fonte(8);
  valor.DisplayFormat = formato;
}

}  // namespace

TRelatoriosCTe::TRelatoriosCTe() {
  Q_CartaFrete.Name = "Q_CartaFrete";
  Q_CartaFrete.SQL.SetText(SqlCartaFrete(6));
  Q_CartaFreteImpressa.Name = "Q_CartaFreteImpressa";
  Q_CartaFreteImpressa.SQL.SetText(SqlCartaFrete(5));
  qryImpressaocartaFrete.Name = "qryImpressaocartaFrete";
  qryImpressaocartaFrete.SQL.SetText(
      "SELECT id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, data FROM korva_fis.cte_carta_frete_emissao "
      "WHERE id_cte_carta_frete = :sequencial_carta_frete");
  updImpressaocartaFrete.InsertSQL.SetText(
      "INSERT INTO korva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, data) "
      "VALUES (:ID_CTE_CARTA_FRETE_EMISSAO, :ID_CTE_CARTA_FRETE, :USUARIO, :DATA)");
  qryImpressaocartaFrete.SetUpdateObject(&updImpressaocartaFrete);
  qryImpressaocartaFrete.SetCachedUpdates(true);
  Q_SegundaVia.Name = "Q_SegundaVia";
  Q_SegundaVia.SQL.SetText("SELECT usuario FROM korva_fis.parametros_usuario_2via WHERE usuario = :usuario");
  Q_CabecalhoCartaFrete.Name = "Q_CabecalhoCartaFrete";
  Q_CabecalhoCartaFrete.SQL.SetText(
      "SELECT NVL(MAX(retirar_cabecalho_carta_frete), 0) retirar FROM korva_ven.parametros "
      "WHERE sequencial_transportadora = :sequencial_transportadora");
  Q_ComprovanteQuebra.Name = "Q_ComprovanteQuebra";
  Q_ComprovanteQuebra.SQL.SetText(kSqlComprovanteQuebra);
  Q_Comprovante.Name = "Q_Comprovante";
  Q_Comprovante.SQL.SetText(kSqlComprovante);
  Q_ComprovanteTotal.Name = "Q_ComprovanteTotal";
  Q_ComprovanteTotal.SQL.SetText(kSqlComprovanteTotal);
  Q_ComprovanteTitulos.Name = "Q_ComprovanteTitulos";
  Q_ComprovanteTitulos.SQL.SetText(kSqlComprovanteTitulos);
  Q_ComprovanteRastreabilidade.Name = "Q_ComprovanteRastreabilidade";
  Q_ComprovanteRastreabilidade.SQL.SetText(kSqlComprovanteRastreabilidade);
  Q_ParametrosRecibo.Name = "Q_ParametrosRecibo";
  Q_ParametrosRecibo.SQL.SetText(
      "SELECT NVL(MAX(p.imprime_recibo_pgto_entrega), 0) imprime_recibo_pgto_entrega "
      "FROM korva_ven.parametros p, korva_nfe.nota_fiscal n "
      "WHERE n.id_nota_fiscal = :id_nota_fiscal AND p.codigo_empresa = n.codigo_empresa");
  Q_Canhotos.Name = "Q_Canhotos";
  Q_Canhotos.SQL.SetText(kSqlCanhotos);
  Q_Canhotos.AfterOpen = [](data::DataSet& dataSet) { dataSet.FieldByName("VALOR_TOTAL").DisplayFormat = "#,0.00"; };
  Q_CTE_Viagem_Abastecimento.Name = "Q_CTE_Viagem_Abastecimento";
  Q_CTE_Viagem_Abastecimento.SQL.SetText(kSqlViagemAbastecimento);
  MontaCartaFrete();
  MontaComprovante();
  MontaCanhotos();
  MontaAbastecimento();
}

std::vector<print::ReportElement*> TRelatoriosCTe::Copias(const std::string& nome) {
  std::vector<print::ReportElement*> copias;
  for (int copia = 1; copia <= 3; ++copia)
    if (print::ReportElement* elemento = ppCartaFrete.FindElement(nome + std::to_string(copia)))
      copias.push_back(elemento);
  return copias;
}

std::vector<print::ReportElement*> TRelatoriosCTe::CabecalhoCartaFrete() {
  std::vector<print::ReportElement*> cabecalho;
  for (print::ReportBand* banda : ppCartaFrete.Bands())
    for (auto& elemento : banda->Elements)
      if (elemento->Name.rfind("Cabecalho", 0) == 0) cabecalho.push_back(elemento.get());
  return cabecalho;
}

void TRelatoriosCTe::MontaCartaFrete() {
  print::Report& r = ppCartaFrete;
  r.DocumentName = "Carta Frete";
  r.Page.marginLeftMm = r.Page.marginRightMm = r.Page.marginTopMm = r.Page.marginBottomMm = 5;
  r.DataSet = &Q_CartaFrete;
  print::ReportBand& banda = r.DetailBand;
  banda.Height = 285;
  // Three copies of the letter on one sheet, each 95 mm high.
  for (int copia = 1; copia <= 3; ++copia) {
    const std::string n = std::to_string(copia);
    const double y = (copia - 1) * 95.0;
    banda.AddImage("CabecalhoLogotipo" + n, 0, y, 22, 12);
    banda.AddField("CabecalhoEmitente" + n, "EMITENTE_RAZAO_SOCIAL", 24, y, 100, 5).Font = Fonte(10, true);
    banda.AddLabel("CabecalhoLabelCnpj" + n, "CNPJ", 24, y + 5, 10, 4).Font = Fonte(7);
    banda.AddField("CabecalhoCnpj" + n, "EMITENTE_CNPJ", 34, y + 5, 35, 4).Font = Fonte(7);
    banda.AddLabel("CabecalhoLabelIe" + n, "Inscr. Estadual", 70, y + 5, 20, 4).Font = Fonte(7);
    banda.AddField("CabecalhoIe" + n, "EMITENTE_INSCRICAO_ESTADUAL", 90, y + 5, 35, 4).Font = Fonte(7);
    banda.AddLabel("CabecalhoLabelEndereco" + n, "Endereço", 24, y + 9, 14, 4).Font = Fonte(7);
    banda.AddField("CabecalhoEndereco" + n, "EMITENTE_LOGRADOURO_COMPLETO", 38, y + 9, 60, 4).Font = Fonte(7);
    banda.AddLabel("CabecalhoLabelCep" + n, "CEP", 100, y + 9, 8, 4).Font = Fonte(7);
    banda.AddField("CabecalhoCep" + n, "EMITENTE_CEP_COMPLETO", 108, y + 9, 50, 4).Font = Fonte(7);
    banda.AddLabel("CabecalhoAdiantamento" + n, "ADIANTAMENTO DE FRETE", 130, y, 67, 4).Font = Fonte(8, true);
    banda.AddLabel("pplblcontrato" + n, "CARTA FRETE", 130, y + 4, 67, 5).Font = Fonte(10, true);
    banda.AddLabel("ppLabel278" + n, "", 130, y + 9, 67, 4).Font = Fonte(8, true);
    banda.AddLabel("pplblSemValor" + n, "SEM VALOR", 150, y + 14, 47, 6).Font = Fonte(12, true);
    Campo(banda, "NumeroCarta" + n, "CARTA FRETE Nº", "NUMERO_CARTA_FRETE", 0, y + 15, 40, "#0");
    Campo(banda, "Cte" + n, "CT-E", "NUMERO_DOCUMENTO", 40, y + 15, 25);
    Campo(banda, "Emissao" + n, "EMISSÃO", "DATA_EMISSAO", 65, y + 15, 25, "dd/mm/yyyy");
    Campo(banda, "Ciot" + n, "CIOT", "REGISTRO_CIOT", 90, y + 15, 40);
    banda.AddLabel("CabecalhoMotorista" + n, "MOTORISTA", 0, y + 24, 40, 4).Font = Fonte(8, true);
    Campo(banda, "Motorista" + n, "NOME", "MOTORISTA_NOME", 0, y + 28, 70);
    Campo(banda, "MotoristaCpf" + n, "CPF", "MOTORISTA_CPF", 70, y + 28, 30);
    Campo(banda, "MotoristaCnh" + n, "CNH", "MOTORISTA_CNH", 100, y + 28, 30);
    Campo(banda, "Subcontratado" + n, "CONTRATADO", "SUBCONTRATADO_NOME", 0, y + 36, 70);
    Campo(banda, "SubcontratadoDoc" + n, "CPF/CNPJ", "SUBCONTRATADO_CPF_CNPJ", 70, y + 36, 35);
    Campo(banda, "Tomador" + n, "TOMADOR", "TOMADOR_NOME", 105, y + 36, 92);
    Campo(banda, "Placa" + n, "PLACA", "PLACA1", 0, y + 44, 25);
    Campo(banda, "Marca" + n, "VEÍCULO", "MARCA1", 25, y + 44, 50);
    Campo(banda, "Produto" + n, "PRODUTO", "PRODUTO_PREDOMINANTE", 75, y + 44, 60);
    Campo(banda, "ValorCarga" + n, "VALOR DA CARGA", "VALOR_TOTAL_CARGA", 135, y + 44, 30, "#,0.00");
    Campo(banda, "Total" + n, "TOTAL", "TOTAL_SUBCONTRATACAO", 0, y + 52, 30, "#,0.00");
    Campo(banda, "Inss" + n, "INSS", "VALOR_INSS", 30, y + 52, 25, "#,0.00");
    Campo(banda, "Sest" + n, "SEST/SENAT", "VALOR_SISTSENAT", 55, y + 52, 25, "#,0.00");
    Campo(banda, "Irrf" + n, "IRRF", "VALOR_IRRF", 80, y + 52, 25, "#,0.00");
    Campo(banda, "Pedagio" + n, "PEDÁGIO", "VALOR_PEDAGIO", 105, y + 52, 25, "#,0.00");
    Campo(banda, "Seguro" + n, "SEGURO", "VALOR_SEGURO", 130, y + 52, 22, "#,0.00");
    Campo(banda, "Adiantamento" + n, "ADIANTAMENTO", "SUBCONTRATADO_ADIANTAMENTO", 152, y + 52, 22, "#,0.00");
    Campo(banda, "Saldo" + n, "SALDO A RECEBER", "SALDO_RECEBER", 174, y + 52, 23, "#,0.00");
    Campo(banda, "Funcionario" + n, "EMITIDO POR", "FUNCINARIO", 0, y + 60, 60);
    banda.AddMemo("ppMemo" + n, 0, y + 70, 197, 14).Font = Fonte(8, true);
  }
}

void TRelatoriosCTe::MontaComprovante() {
  print::Report& r = ppComprovante;
  r.DocumentName = "Comprovante de Entrega";
  r.Page.marginLeftMm = r.Page.marginRightMm = r.Page.marginTopMm = r.Page.marginBottomMm = 6;
  r.DataSet = &Q_ComprovanteQuebra;
  r.TitleBand.Height = 6;
  r.TitleBand.AddLabel("ppLabelPaginaComprovante", "", 160, 0, 37, 5).Font = Fonte(8);
  print::ReportGroup& grupo = r.AddGroup("ID_NOTA_FISCAL");
  grupo.NewPage = true;
  print::ReportBand& detalhe = r.DetailBand;
  detalhe.Height = 30;
  detalhe.AddLabel("ppLabelVia", "1a. Via", 160, 0, 37, 5).Font = Fonte(9, true);
  detalhe.AddField("EMIT_RAZAO_SOCIAL", "EMIT_RAZAO_SOCIAL", 0, 0, 120, 5).Font = Fonte(10, true);
  Campo(detalhe, "NUMERO_DOCUMENTO", "NOTA FISCAL", "NUMERO_DOCUMENTO", 0, 6, 30);
  Campo(detalhe, "SERIE", "SÉRIE", "SERIE", 30, 6, 15);
  Campo(detalhe, "DATA_EMISSAO", "EMISSÃO", "DATA_EMISSAO", 45, 6, 25, "dd/mm/yyyy");
  Campo(detalhe, "DEST_RAZAO_SOCIAL", "CLIENTE", "DEST_RAZAO_SOCIAL", 70, 6, 100);
  print::ReportElement& itens = detalhe.AddSubReport("SubItens", 0, 16, 197);
  itens.Child = std::make_unique<print::Report>();
  itens.Child->DataSet = &Q_Comprovante;
  itens.Child->DetailBand.Height = 4;
  const struct {
    const char* campo;
    double left, width;
    const char* formato;
  } colunas[] = {{"CODIGO_PRODUTO", 0, 20, ""},        {"DESCRICAO", 20, 90, ""},         {"UNIDADE_MEDIDA", 110, 12, ""},
                 {"QUANTIDADE", 122, 25, "#,0.000"},    {"VALOR_UNITARIO", 147, 25, "#,0.00"}, {"VALOR_TOTAL", 172, 25, "#,0.00"}};
  for (const auto& coluna : colunas) {
    print::ReportElement& campo = itens.Child->DetailBand.AddField(coluna.campo, coluna.campo, coluna.left, 0, coluna.width, 4);
    campo.Font = Fonte(7);
    campo.DisplayFormat = coluna.formato;
  }
  detalhe.AddLabel("ppLabelContinua", "Continua na próxima página...", 0, 26, 80, 4).Font = Fonte(7);
  detalhe.AddField("ppDBTotalNota", "VALOR_TOTAL", 150, 26, 47, 4).DataSet = &Q_ComprovanteTotal;
  print::ReportElement& titulos = detalhe.AddSubReport("SubTitulos", 0, 30, 100);
  titulos.Child = std::make_unique<print::Report>();
  titulos.Child->DataSet = &Q_ComprovanteTitulos;
  titulos.Child->DetailBand.Height = 4;
  titulos.Child->DetailBand.AddField("NUMERO_TITULO", "NUMERO_TITULO", 0, 0, 30, 4).Font = Fonte(7);
  titulos.Child->DetailBand.AddField("DATA_VENCIMENTO", "DATA_VENCIMENTO", 30, 0, 25, 4).DisplayFormat = "dd/mm/yyyy";
  titulos.Child->DetailBand.AddField("VALOR", "VALOR", 55, 0, 25, 4).DisplayFormat = "#,0.00";
  grupo.Footer.Height = 1.8954;
  print::ReportElement& recibo = grupo.Footer.AddMemo("ppDBDadosRecibo", 0, 0, 197, 6);
  recibo.FieldName = "DADOS_RECIBO";
  recibo.DataSet = &Q_ComprovanteTotal;
  r.SummaryBand.Height = 20;
  r.SummaryBand.AddImage("ppImageRastreabilidade", 0, 0, 22, 12);
  r.SummaryBand.AddLabel("ppLabelRastreabilidade", "RASTREABILIDADE", 24, 0, 80, 5).Font = Fonte(9, true);
  print::ReportElement& rastreio = r.SummaryBand.AddSubReport("SubRastreabilidade", 0, 13, 197);
  rastreio.Child = std::make_unique<print::Report>();
  rastreio.Child->DataSet = &Q_ComprovanteRastreabilidade;
  rastreio.Child->DetailBand.Height = 4;
  const struct {
    const char* campo;
    double left, width;
    const char* formato;
  } linhas[] = {{"ESPECIE", 0, 20, ""},          {"SEQUENCIA_ABATE", 20, 20, ""}, {"DATA_ABATE", 40, 20, "dd/mm/yyyy"},
                {"QUANTIDADE", 60, 15, "#,0"},   {"PRODUTO", 75, 50, ""},         {"PESO", 125, 22, "#,0.000"},
                {"VALOR_UNITARIO", 147, 25, "#,0.00"}, {"TOTAL", 172, 25, "#,0.00"}};
  for (const auto& linha : linhas) {
    print::ReportElement& campo = rastreio.Child->DetailBand.AddField(linha.campo, linha.campo, linha.left, 0, linha.width, 4);
    campo.Font = Fonte(7);
    campo.DisplayFormat = linha.formato;
  }
  r.FooterBand.Height = 12;
  r.FooterBand.AddLabel("ppLabelRecibo", "Recebemos os produtos constantes desta nota fiscal.", 0, 0, 197, 5).Font = Fonte(8);
}

void TRelatoriosCTe::MontaCanhotos() {
  print::Report& r = ppCanhotos;
  r.DocumentName = "Relacao de Canhotos";
  r.Page.marginLeftMm = r.Page.marginRightMm = r.Page.marginTopMm = r.Page.marginBottomMm = 8;
  r.DataSet = &Q_Canhotos;
  r.TitleBand.Height = 10;
  r.TitleBand.AddLabel("ppLabelTituloCanhotos", "RELAÇÃO DE CANHOTOS", 0, 0, 120, 6).Font = Fonte(12, true);
  r.TitleBand.AddField("USUARIO", "USUARIO", 150, 0, 44, 5).Font = Fonte(8);
  print::ReportBand& detalhe = r.DetailBand;
  detalhe.Height = 24;
  detalhe.AddField("NOTA_TEXTO", "NOTA_TEXTO", 0, 0, 30, 5).Font = Fonte(9, true);
  detalhe.AddField("SERIE_TEXTO", "SERIE_TEXTO", 30, 0, 30, 5).Font = Fonte(9);
  Campo(detalhe, "CLIENTE", "CLIENTE", "CLIENTE", 60, 0, 90);
  Campo(detalhe, "CNPJ_CLIENTE", "CNPJ", "CNPJ_CLIENTE", 150, 0, 44);
  Campo(detalhe, "DATA_EMISSAO", "EMISSÃO", "DATA_EMISSAO", 0, 8, 25, "dd/mm/yyyy");
  Campo(detalhe, "VALOR_TOTAL", "VALOR", "VALOR_TOTAL", 25, 8, 25, "#,0.00");
  Campo(detalhe, "PLACA", "PLACA", "PLACA", 50, 8, 20);
  Campo(detalhe, "ROMANEIO", "ROMANEIO", "ROMANEIO", 70, 8, 20);
  Campo(detalhe, "PEDIDO", "PEDIDO", "PEDIDO", 90, 8, 20);
  Campo(detalhe, "SITUACAO", "SITUAÇÃO", "SITUACAO", 110, 8, 30);
  print::ReportElement& chave = detalhe.AddBarcode("CHAVE_ACESSO", print::BarcodeKind::Code128, 0, 16, 120, 8);
  chave.FieldName = "CHAVE_ACESSO";
}

void TRelatoriosCTe::MontaAbastecimento() {
  print::Report& r = ppRViagemAbastecimento;
  r.DocumentName = "Ordens de Abastecimento";
  r.Page.marginLeftMm = r.Page.marginRightMm = r.Page.marginTopMm = r.Page.marginBottomMm = 8;
  r.DataSet = &Q_CTE_Viagem_Abastecimento;
  print::ReportBand& detalhe = r.DetailBand;
  detalhe.Height = 130;
  detalhe.AddImage("ppImageAbastecimento", 0, 0, 22, 12);
  detalhe.AddField("EMITENTE", "EMITENTE", 24, 0, 150, 5).Font = Fonte(10, true);
  detalhe.AddField("EMITENTE_REGISTRO", "EMITENTE_REGISTRO", 24, 5, 150, 4).Font = Fonte(8);
  detalhe.AddField("EMITENTE_ENDERECO", "EMITENTE_ENDERECO", 24, 9, 150, 4).Font = Fonte(8);
  detalhe.AddField("EMITENTE_FONE", "EMITENTE_FONE", 24, 13, 150, 4).Font = Fonte(8);
  detalhe.AddLabel("ppLabelOrdem", "ORDEM DE ABASTECIMENTO", 0, 20, 120, 6).Font = Fonte(12, true);
  Campo(detalhe, "CODIGO_ORDEM_ABASTECIMENTO", "ORDEM", "CODIGO_ORDEM_ABASTECIMENTO", 150, 20, 44);
  Campo(detalhe, "FORNECEDOR", "POSTO", "FORNECEDOR", 0, 30, 100);
  Campo(detalhe, "FORNECEDOR_CIDADE", "CIDADE", "FORNECEDOR_CIDADE", 100, 30, 94);
  Campo(detalhe, "PLACA", "PLACA", "PLACA", 0, 40, 30);
  detalhe.AddField("MOTORISTA", "MOTORISTA", 30, 43, 100, 4).Font = Fonte(8);
  detalhe.AddField("MOTORISTA_CPF", "MOTORISTA_CPF", 130, 43, 64, 4).Font = Fonte(8);
  Campo(detalhe, "QUANTIDADE", "QUANTIDADE", "QUANTIDADE", 0, 50, 60);
  Campo(detalhe, "COMBUSTIVEL", "COMBUSTÍVEL", "COMBUSTIVEL", 60, 50, 60);
  Campo(detalhe, "GESTOR", "GESTOR", "GESTOR", 120, 50, 74);
  Campo(detalhe, "DATA", "DATA", "DATA", 0, 60, 30, "dd/mm/yyyy");
  detalhe.AddLine("ppLinhaDivisoria", 0, 125, 194, 0);
}

}  // namespace korva::edoc
