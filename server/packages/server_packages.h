#pragma once
// The stand-ins of the ERP's stored packages, registered by name in the server-object registry.
// Each package file has a Register function; RegisterServerPackages calls them all once.
namespace korva::sql {
class Connection;
}

namespace korva::server {

void RegisterServerPackages();

// korva.pkg_erro: error texts.
void RegisterPkgErro();
// korva.pkg_korva and korva.SET_NLS_PARAMETERS: the session's company and settings.
void RegisterPkgKorva();
// korva.pkg_korva.get_NO_INSERT/UPDATE/DELETE: the user's rights in the session's context.
void RegisterPkgKorvaDireitos();
// korva_fis.pkg_inconsistencia_contabil: inconsistencies of a posting that could not be accounted.
void RegisterPkgInconsistenciaContabil();
// korva_nfe.descricao_situacao, korva_nfe.pkg_nota_fiscal.setarformaemissao, korva.so_numero.
void RegisterKorvaNfe();
// korva_pdv: the technical notes in force, the NFC-e formats, situations and batch numbers.
void RegisterKorvaPdv();
// korva_fis.fuso_horario_uf and korva_fis.data_hora_fuso: the moments of the documents in their
// issuer's zone.
void RegisterFusoHorario();

// korva_nfe.pkg_nota_fiscal members of the NF-e transmission, the numbering of notes entering
// processing, korva_nfe.descricao_forma_emissao and korva.pkg_korva.set_usuario.
void RegisterPkgNotaFiscalTransmissao();
// korva_fis.pkg_cte: the CT-e's situation and emission-form names, cancellation, invoicing undo
// and freight-letter inbound invoices; korva_fis.chave_acesso_cte.
void RegisterPkgCte();
// korva.pkg_rpl: the session's replication mode.
void RegisterPkgRpl();
// korva_nfe.pkg_nota_fiscal.gerar_nfe and korva_nfe.pkg_item_nota.gerar_item_nfe: the company's
// own electronic notes written from their sources, and an electronic note rebuilt from its source
// document.
void RegisterPkgNotaFiscalGeracao();
// korva_fin.complemento_titulo and korva_fin.pkg_titulo_pagar.atualizaimpostotitulodatapgto: the
// number and the tax due dates of the payables of an inbound invoice.
void RegisterPkgTituloPagarNotaEntrada();
// korva_mat.pkg_item_entrada.atualizar_distribuicao_financ and korva_mat.calcula_valor_unitario:
// an inbound item's cost split and unit value after its shares of the header are spread again.
void RegisterPkgItemEntradaRateio();
// The note functions of the print layouts: nature of operation, ICMS and IPI of a note,
// korva.formata_rg_inscricao, korva.POS and korva.so_caracter.
void RegisterNotaSaidaFunctions();

// The NF-e import text's functions: access key of a note, CFOP texts, state registration, IBGE
// state code, inbound ICMS totals and korva.FORMATA_CNPJ.
void RegisterNfeTextoFunctions();

// korva_ven.pkg_nota_saida (faturamento, faturamento_antecipado, data_faturamento): the invoicing
// of a load list.
void RegisterPkgNotaSaida();
// korva_ven.pkg_nota_saida tributacao, gera_titulo and calcula_peso_b, and the note and order
// counts of a load list: what the invoiced-note editors and the hand-built notes call.
void RegisterNotaSaidaEdicao();
// korva_agr.pkg_emissao_receituario.imprime_receituario: the prescriptions of an outbound note.
void RegisterPkgEmissaoReceituario();
// korva_ven.pkg_nota_saida.desfazer_faturamento: the undo of an order's invoicing.
void RegisterDesfazerFaturamento();
// korva_mat.pkg_nota_saida.abrir_data_faturamento and fechar_data_faturamento: the invoicing
// days a company opens and closes.
void RegisterControleDataFaturamento();
// korva_ven.pkg_nota_saida.gera_nota_marchant: the notes of a butcher distribution.
void RegisterPkgNotaSaidaMarchant();
// korva_nfe.pkg_nota_fiscal.atualiza_linha_digitavel: the boletos' typed lines on the notes.
void RegisterAtualizaLinhaDigitavel();
// korva_ven.concatena_romaneio: the load lists of a truck weighing as one text.
void RegisterConcatenaRomaneio();
// korva_fis.pkg_comprovante_retencao_iva.retorna_titulos_comprovante: the titles of a
// VAT-withholding receipt.
void RegisterComprovanteRetencaoIva();
// korva_mat.pkg_ordem_compra_entregue.concatena_ordem_compra: an inbound invoice's purchase orders as one text.
void RegisterConcatenaOrdemCompra();
// korva_fis.pkg_mdfe: the cargo manifest of an invoiced load list, the texts of its situation,
// emission form and issuer type, and its access key.
void RegisterPkgMdfe();
// korva.extenso, korva.extenso_espanhol and korva.extenso_ingles: an amount in Portuguese, Spanish
// and English words.
void RegisterKorvaExtenso();
// korva.PERMISSAO_EMPRESA: the companies the session's user may work for.
void RegisterPermissaoEmpresa();
// korva_nfe.DESCRICAO_SITUACAO_TELAS and korva_fis.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA: the
// state-box captions and the tax lines of manual invoices.
void RegisterNotaAvulsaPackages();
// korva_ven.pkg_produto_origem_combustivel, korva_mat.pkg_item_nota_servico.soma_ipi_base_calculo_icms
// and korva_mat.pkg_nota_saida.saldo_produto_ns_exp_lote: the fuel, IPI-base and lot-balance answers
// the manual-invoice item form reads.
void RegisterItemNotaServicoFunctions();
// The inbound invoice's tax functions the return invoices print (nota_entrada_impostos.cpp).
void RegisterNotaEntradaImpostos();
// korva_ven.pkg_devolucao_cliente_item.numero_lote, a returned item's lots (pkg_devolucao_cliente_item.cpp).
void RegisterPkgDevolucaoClienteItem();
// korva_mat.gerar_numero_nfe, the validation and receivables of a manual invoice
// (korva_mat.pkg_nota_saida) and the spreading of its freight and discounts over its lines
// (korva_mat.pkg_item_nota_servico).
void RegisterPkgNotaAvulsa();
// korva_fin.valor_indice, korva_fin.descricao_titulo and korva_fin.pkg_titulo_pagar (open, updated
// and paid values of a payable); declares the schema korva_acad.
void RegisterPkgTituloPagar();
// korva_fin.pkg_ocorrencia_pagar.permissao_usuario (who may use an occurrence kind of payables)
// and korva_mat.situacao_fornecedor (a supplier's situation, 'B' while blocked).
void RegisterPkgOcorrenciaPagar();
// korva_ven.notas_pedido: the outbound notes of an order as one text.
void RegisterNotasPedido();
// The cost lines of payables: from the inbound invoice, from an apportionment table; due-date
// release; the account an empenho posts to.
void RegisterCustoTituloPagar();
// korva_fin.pkg_titulo_receber (received, cancelled, open and updated values of a receivable),
// korva_fin.valor_titulo_lucro_perda, korva_fin.pkg_financeiro.vencimento_prorrogado and
// korva_fis.pkg_conta_contabil.possui_filhos.
void RegisterPkgTituloReceber();
// korva_fin.pkg_titulo_receber.gera_titulo_complementar and exclui_titulo_complementar: the
// complementary and substitute conversions of a receivable.
void RegisterPkgTituloReceberConversao();

// korva_mat.pkg_nota_entrada.set_nota_suprimento and the server generation of an inbound
// invoice's tax lines, items and freight cost distribution.
void RegisterPkgNotaEntrada();
// The close and reopen of inbound invoices: validation, divergences, manifests (pkg_nota_entrada_fechamento.cpp).
void RegisterPkgNotaEntradaFechamento();
// korva_fis.pkg_mde.manifesto_mde_individual: the recipient's manifest as the authority answers
// it (pkg_mde_manifesto.cpp).
void RegisterPkgMdeManifesto();
// korva_mat.pkg_nota_entrada.ppl_divergencia_nota and korva_ven.pkg_produto.ppl_composicao: the
// physical-reception comparison of an inbound invoice (pkg_nota_entrada_recepcao.cpp).
void RegisterPkgNotaEntradaRecepcao();

// korva_fin.pkg_titulo_pagar.ValorCompensacaoAdiantamento and
// korva_fin.pkg_adiantamento_fornecedor.VALOR_RESSARCIMENTO: what was compensated and reimbursed of
// a supplier's advance.
void RegisterAdiantamentoFornecedor();

// korva_fin.pkg_especie_cobranca.especie_cobranca_permitida: whether a collection species goes
// with a payment condition.
void RegisterPkgEspecieCobranca();
// korva_fin.pkg_cliente, korva_ven.pkg_pedido.vencimento_titulos and
// korva_ven.atualiza_hist_credito_cliente: the customer's credit position.
void RegisterPkgCliente();
// korva_fin.pkg_cliente.retorna_nome_cliente and korva_ven.calcula_peso_itens_pedido: the customer's
// name and the order's weight as the shipping and load-list grids show them.
void RegisterPedidoExpedicaoFunctions();
// korva_ven.pkg_entidade.telefone_entidade: an entity's phone number.
void RegisterPkgEntidade();
// korva_ven.pkg_condicao_desconto: the discounts a discount condition imposes and their maxima.
void RegisterPkgCondicaoDesconto();

// korva_mat.pkg_nota_saida.validar_nota and korva_mat.pkg_nota_entrada.calculoicms: the issued-
// notes detail's check of a note's tax lines and an item's ICMS calculation.
void RegisterPkgNotaSaidaValidacao();

// korva_pcp.pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada: called by the XML import with
// the inbound invoice it wrote.
void RegisterPkgOrdemTransferencia();
// korva_mat.pkg_ordem_compra.concatena_forma_pagamento and korva_mat.pkg_nota_entrada.atualizaordemcompra:
// the payment terms of a purchase order and the receipt of an imported invoice's items into its orders.
void RegisterPkgOrdemCompra();

// korva_ven.pkg_pedido.inserir_notificacao_link_pgto: called when an order's card payment link
// is recorded.
void RegisterPkgPedido();
// korva_ven.pkg_item_pedido.aguardando_liberacao_preco: the order's items waiting for a price
// release (the order list's price-release filter).
void RegisterPkgItemPedido();

// korva_mat.cnpj: whether a text is a valid CNPJ ('S' or 'N').
void RegisterCnpjFunction();

// korva_mat.composicao_virtual: whether a material's product is a virtual composition (1 or 0).
void RegisterComposicaoVirtual();

// korva_fro.descricao_equipamento: a fleet vehicle's description.
void RegisterDescricaoEquipamento();

// korva_fin.pkg_titulo_receber.geranossonumero, korva_fin.parcela,
// korva_fin.pkg_remessa.formata_codigo_cedente and korva.retira_espacos_enter: what the boleto
// generation and the laser boleto run call.
void RegisterBoletoPackages();

// korva_ven.pkg_romaneio.calcular_frete_manual / calcular_frete_automatico (a load list's freight over
// its orders) and korva_fis.pkg_cte_pedido.saldo_pedido_cte (a CT-e order's balance).
void RegisterPkgRomaneio();
// korva_ven.pkg_romaneio.valida_arquivo_remessa / importacao_remessa / desfazer_importacao_remessa
// (a warehouse's return file checked against a load list, applied to its orders' boxes, undone).
void RegisterPkgRomaneioRemessa();

// korva_ven.pkg_tabela_preco.ppl_tabela_preco / valor_unitario_tabela, korva_ven.pkg_item_preco.calcula_fator
// and korva_ven.peso_bruto_produto: the prices, mix factor and gross weight of an order item.
void RegisterPkgTabelaPreco();

// korva_ven.pkg_item_pedido_lote.atualiza_item_pedido: an order item's boxes carried into the item;
// korva_ven.pkg_item_pedido_lote.volumes: an order item's boxes as the delivery order prints them.
void RegisterPkgItemPedidoLote();

// korva_mat.pkg_saldo_estoque.ppl_saldo_disponivel / ppl_saldo_comercial_disponivel,
// korva_ven.pkg_disponibilidade_produto.estoque_disponivel_cota and korva_ven.pkg_pedido.comissao:
// the stock, quota and commission an order item form shows.
void RegisterPkgSaldoEstoque();

// korva_ven.pkg_boletim_pedido_refaturado.quantidaderefaturamento: what of a product an
// occurrence bulletin still has to re-invoice for a destination client.
void RegisterPkgBoletimPedidoRefaturado();

// korva_mat.pkg_conta_corrente_estoque.quantidade_convertida and
// korva_ven.pkg_conta_corrente_produto.quantidade_convertida: an inbound item's and a batch's
// quantity in the material's unit.
void RegisterPkgContaCorrenteEstoque();

// korva_mat.pkg_item_entrada.gera_item_entrada_bem, excluir_bem and incluir_bem: the fixed assets
// of an inbound item (see pkg_item_entrada_bem.cpp).
void RegisterPkgItemEntradaBem();
// korva_mat.pkg_item_entrada.calcular_impostos_previdencia (pkg_item_entrada_previdencia.cpp).
void RegisterPkgItemEntradaPrevidencia();
// korva_ger.pkg_tabela_rateio_item.incluir_distribuicao_entrada (pkg_tabela_rateio_item_entrada.cpp).
void RegisterPkgTabelaRateioItemEntrada();

// korva_mat.pkg_lote_validade.gera_lote_validade, korva_mat.pkg_item_entrada_bem_ciap.
// gerar_parcela_item_entrada and korva_mat.f_unidade_compra: an inbound item's initial batches,
// its CIAP parcels and its purchase unit (see pkg_lote_validade.cpp).
void RegisterPkgLoteValidade();

// korva_fin.pkg_cheque_pre.excluir (see pkg_recebimentos.cpp).

// korva_fin.pkg_cheque_pre.excluir and pkg_tipo_baixa.permissao_conta_corrente (see
// pkg_recebimentos.cpp).
void RegisterPkgRecebimentos();

// korva_fin.pkg_pagamentos.pago, what a payment does to its payable (see pkg_pagamentos.cpp).
void RegisterPkgPagamentos();

// korva_ven.pkg_supplier_pay: the Supplier Pay steps of a note at the card supplier's web API (see
// pkg_supplier_pay.cpp).
void RegisterPkgSupplierPay();

// What the database does by itself on a new database file (triggers); run once when the file is
// created.
void InstallNotaFiscalNumeracao(sql::Connection& connection);
// The inbound notes the company issues take the access key of their authorised NF-e, and a return
// note's NF-e names the notes it gives back again as it enters processing (triggers).
void InstallNotaEntradaEmitida(sql::Connection& connection);
// The outbound notes of an electronic note that becomes authorised take its key and become issued
// (a trigger on korva_nfe.nota_fiscal).
void InstallNotaSaidaEmitida(sql::Connection& connection);
// The access key of a CT-e entering processing (a trigger on korva_fis.cte).
void InstallCteNumeracao(sql::Connection& connection);
// The access key of an MDF-e entering processing (a trigger on korva_fis.mdfe).
void InstallMdfeNumeracao(sql::Connection& connection);
// The state a manual invoice is stored with (see pkg_nota_avulsa.cpp).
void InstallNotaSaidaUF(sql::Connection& connection);
// The receipts' keys and their effect on the receivables (see pkg_recebimentos.cpp).
void InstallRecebimentos(sql::Connection& connection);
// The payments' effect on the payables (see pkg_pagamentos.cpp).
void InstallPagamentos(sql::Connection& connection);
// A new inbound item's assets, generated when it is written (see pkg_item_entrada_bem.cpp).
void InstallItemEntradaBem(sql::Connection& connection);
// The CT-e of a freight bill released for issue, removed when it is released back for change, and
// its situation passed on to the bill (see cte_frete_ctrc.cpp).
void InstallCteFreteCtrc(sql::Connection& connection);
// The approval state of typed receivables and the collection instructions applied to their
// receivables (see titulo_receber_gatilhos.cpp).
void InstallTituloReceber(sql::Connection& connection);
// The payments made by occurrences of paying kinds on their payables (see
// ocorrencia_pagar_gatilhos.cpp).
void InstallOcorrenciaPagar(sql::Connection& connection);

// korva_pec.pkg_frete_ctrc: the road freight bills of a load list's notes, the titles a printed or
// released bill gives rise to and their undoing, the cancellation, the notes a bill carries;
// korva_mat.gerar_numero_cte.
void RegisterPkgFreteCtrc();

// korva_ven.pkg_devolucao_pedido: the return record of a goods return, its returned products
// booked on the order, and the collection instructions tied to it.
void RegisterPkgDevolucaoPedido();

// The master rows other rows use cannot be deleted (ORA-02292): the layer's triggers on
// PostgreSQL and korva.pkg_integridade (see integridade_referencial.cpp).
void RegisterIntegridadeReferencial();
// The same guard as native triggers of a SQLite database (see integridade_referencial.cpp).
void InstallIntegridadeReferencial(sql::Connection& connection);

// korva_pec.pkg_frete_ctrc.gera_cte and exclui_cte, the CT-e of a freight bill released for issue,
// which the triggers of InstallCteFreteCtrc call (see cte_frete_ctrc.cpp).
void RegisterCteFreteCtrc();

// korva_fin.pkg_instrucao_cobranca.aplicar_instrucao and desfazer_instrucao, which the triggers of
// InstallTituloReceber call (see titulo_receber_gatilhos.cpp).
void RegisterTituloReceberGatilhos();

// korva_fin.pkg_ocorrencia_pagar.aplicar_pagamento, which the triggers of InstallOcorrenciaPagar
// call (see ocorrencia_pagar_gatilhos.cpp).
void RegisterOcorrenciaPagarGatilhos();

}  // namespace korva::server
